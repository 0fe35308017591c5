"""Captions of the chapter comics (text ids 4810-4821) in every shipped
language, for tools/generate_story_extras_scenes.py: two panels a comic, the
comics of levels 5, 10, 15, 20, 25 and 30 in that order."""

CAPTIONS = [
    {"English": "The first door gives way", "German": "Die erste Tür gibt nach", "Russian": "Первая дверь поддаётся",
     "Turkish": "İlk kapı açılıyor", "Arabic": "الباب الأول ينفتح", "Chinese": "第一扇门打开了", "Japanese": "最初の扉が開く", "French": "La première porte cède", "Spanish": "La primera puerta cede", "Italian": "La prima porta cede", "Portuguese": "A primeira porta cede", "Korean": "첫 문이 열리다", "Polish": "Pierwsze drzwi ustępują", "Dutch": "De eerste deur geeft mee", "Ukrainian": "Перші двері піддаються", "Czech": "První dveře povolují"},
    {"English": "A letter waits on the other side", "German": "Dahinter wartet ein Brief", "Russian": "За ней ждёт письмо",
     "Turkish": "Öbür tarafta bir mektup bekliyor", "Arabic": "رسالة تنتظر في الجهة الأخرى", "Chinese": "门后有一封信在等着",
     "Japanese": "向こう側で手紙が待っている", "French": "Une lettre attend de l'autre côté", "Spanish": "Una carta espera al otro lado", "Italian": "Una lettera aspetta dall'altra parte", "Portuguese": "Uma carta espera do outro lado", "Korean": "건너편에서 편지가 기다린다", "Polish": "Po drugiej stronie czeka list", "Dutch": "Aan de andere kant wacht een brief", "Ukrainian": "По той бік чекає лист", "Czech": "Na druhé straně čeká dopis"},
    {"English": "A lighthouse on the horizon", "German": "Ein Leuchtturm am Horizont", "Russian": "Маяк на горизонте",
     "Turkish": "Ufukta bir deniz feneri", "Arabic": "منارة في الأفق", "Chinese": "地平线上的灯塔", "Japanese": "水平線の灯台", "French": "Un phare à l'horizon", "Spanish": "Un faro en el horizonte", "Italian": "Un faro all'orizzonte", "Portuguese": "Um farol no horizonte", "Korean": "수평선 위의 등대", "Polish": "Latarnia morska na horyzoncie", "Dutch": "Een vuurtoren aan de horizon", "Ukrainian": "Маяк на обрії", "Czech": "Maják na obzoru"},
    {"English": "The cat knows the way", "German": "Die Katze kennt den Weg", "Russian": "Кошка знает дорогу",
     "Turkish": "Kedi yolu biliyor", "Arabic": "القطة تعرف الطريق", "Chinese": "猫认得路", "Japanese": "猫は道を知っている", "French": "Le chat connaît le chemin", "Spanish": "El gato conoce el camino", "Italian": "Il gatto conosce la strada", "Portuguese": "O gato conhece o caminho", "Korean": "고양이는 길을 안다", "Polish": "Kot zna drogę", "Dutch": "De kat kent de weg", "Ukrainian": "Кіт знає дорогу", "Czech": "Kočka zná cestu"},
    {"English": "The night train whistles", "German": "Der Nachtzug pfeift", "Russian": "Гудит ночной поезд",
     "Turkish": "Gece treni düdük çalıyor", "Arabic": "قطار الليل يصفر", "Chinese": "夜车鸣笛", "Japanese": "夜行列車の汽笛", "French": "Le train de nuit siffle", "Spanish": "Silba el tren nocturno", "Italian": "Fischia il treno notturno", "Portuguese": "O trem noturno apita", "Korean": "밤기차가 기적을 울린다", "Polish": "Gwiżdże nocny pociąg", "Dutch": "De nachttrein fluit", "Ukrainian": "Свистить нічний потяг", "Czech": "Noční vlak píská"},
    {"English": "Someone left in a hurry", "German": "Jemand ist in Eile gegangen", "Russian": "Кто-то уехал в спешке",
     "Turkish": "Biri aceleyle gitmiş", "Arabic": "أحدهم رحل على عجل", "Chinese": "有人匆匆离开了", "Japanese": "誰かが急いで去った", "French": "Quelqu'un est parti en hâte", "Spanish": "Alguien se fue con prisa", "Italian": "Qualcuno è partito in fretta", "Portuguese": "Alguém partiu com pressa", "Korean": "누군가 서둘러 떠났다", "Polish": "Ktoś wyjechał w pośpiechu", "Dutch": "Iemand vertrok in haast", "Ukrainian": "Хтось поїхав поспіхом", "Czech": "Někdo odjel ve spěchu"},
    {"English": "A ring of silver keys", "German": "Ein Ring silberner Schlüssel", "Russian": "Связка серебряных ключей",
     "Turkish": "Gümüş anahtarlardan bir halka", "Arabic": "حلقة من المفاتيح الفضية", "Chinese": "一串银钥匙",
     "Japanese": "銀の鍵の束", "French": "Un trousseau de clés en argent", "Spanish": "Un llavero de plata", "Italian": "Un mazzo di chiavi d'argento", "Portuguese": "Um molho de chaves de prata", "Korean": "은 열쇠 꾸러미", "Polish": "Pęk srebrnych kluczy", "Dutch": "Een bos zilveren sleutels", "Ukrainian": "В'язка срібних ключів", "Czech": "Svazek stříbrných klíčů"},
    {"English": "Every key, one more door", "German": "Jeder Schlüssel, eine Tür mehr", "Russian": "Каждый ключ — ещё одна дверь",
     "Turkish": "Her anahtar bir kapı daha", "Arabic": "كل مفتاح، باب آخر", "Chinese": "每把钥匙，都多一扇门",
     "Japanese": "鍵ひとつに、扉ひとつ", "French": "Chaque clé, une porte de plus", "Spanish": "Cada llave, una puerta más", "Italian": "Ogni chiave, una porta in più", "Portuguese": "Cada chave, mais uma porta", "Korean": "열쇠 하나, 문 하나 더", "Polish": "Każdy klucz to jedne drzwi więcej", "Dutch": "Elke sleutel, nog een deur", "Ukrainian": "Кожен ключ — ще одні двері", "Czech": "Každý klíč, o dveře víc"},
    {"English": "A voice on the tape", "German": "Eine Stimme auf dem Band", "Russian": "Голос на плёнке",
     "Turkish": "Kasette bir ses", "Arabic": "صوت على الشريط", "Chinese": "磁带里的声音", "Japanese": "テープの声", "French": "Une voix sur la bande", "Spanish": "Una voz en la cinta", "Italian": "Una voce sul nastro", "Portuguese": "Uma voz na fita", "Korean": "테이프 속 목소리", "Polish": "Głos na taśmie", "Dutch": "Een stem op de band", "Ukrainian": "Голос на плівці", "Czech": "Hlas na pásce"},
    {"English": "The cat pricks up its ears", "German": "Die Katze spitzt die Ohren", "Russian": "Кошка навострила уши",
     "Turkish": "Kedi kulaklarını dikiyor", "Arabic": "القطة تنصت باهتمام", "Chinese": "猫竖起了耳朵",
     "Japanese": "猫が耳をそばだてる", "French": "Le chat dresse l'oreille", "Spanish": "El gato aguza el oído", "Italian": "Il gatto drizza le orecchie", "Portuguese": "O gato fica de orelha em pé", "Korean": "고양이가 귀를 쫑긋 세운다", "Polish": "Kot nadstawia uszu", "Dutch": "De kat spitst zijn oren", "Ukrainian": "Кіт насторожив вуха", "Czech": "Kočka nastraží uši"},
    {"English": "A page from my own diary", "German": "Eine Seite aus meinem Tagebuch", "Russian": "Страница из моего дневника",
     "Turkish": "Kendi günlüğümden bir sayfa", "Arabic": "صفحة من مذكراتي", "Chinese": "我自己日记里的一页",
     "Japanese": "私の日記の一ページ", "French": "Une page de mon propre journal", "Spanish": "Una página de mi propio diario", "Italian": "Una pagina del mio diario", "Portuguese": "Uma página do meu próprio diário", "Korean": "내 일기장의 한 페이지", "Polish": "Strona z mojego pamiętnika", "Dutch": "Een bladzijde uit mijn eigen dagboek", "Ukrainian": "Сторінка з мого щоденника", "Czech": "Stránka z mého deníku"},
    {"English": "Halfway home", "German": "Auf halbem Weg nach Hause", "Russian": "Полпути до дома", "Turkish": "Eve yarı yolda",
     "Arabic": "في منتصف الطريق إلى البيت", "Chinese": "回家的路走了一半", "Japanese": "家までの道の半ば", "French": "À mi-chemin de la maison", "Spanish": "A medio camino de casa", "Italian": "A metà strada da casa", "Portuguese": "A meio caminho de casa", "Korean": "집으로 가는 길의 절반", "Polish": "W połowie drogi do domu", "Dutch": "Halverwege naar huis", "Ukrainian": "Півдороги додому", "Czech": "V půli cesty domů"},
]

FIRST_ID = 4810
