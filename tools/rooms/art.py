"""The rooms' placeholder art: one palette, one style and the names written on it.

Every room object without a picture is a placeholder (engine PlaceholderArt):
a shape in one colour with a darker edge. This module decides, for every
package the build writes, what each placeholder says and how it looks:

- a room object the player meets (an object with an InteractableCollection:
  a close-up's trigger, a clickable, a drop spot, an item) gets its
  player-facing name: a LocalizedPlaceholder naming its text, a rounded
  shape, and a colour of PALETTE. Items take their name from the item-name
  table (localization/ItemNames.json, "<level name>_<object name>"); the
  other objects take the noun of NOUNS their name ends in (or that
  OBJECT_NOUNS gives);
- a puzzle piece shows what tells it apart: a letter, a digit or a symbol
  its family draws (the families set "label" on the sprite themselves; the
  pieces named after the letter or digit they show get it here);
- every other part (a cell, a hit area, a frame, an empty slot) says nothing.

The nouns' texts are the lines NUMBERS of localization/<Language>.xml,
written in one block where they stood (the first time: before </root>).
A placeholder that already has a label or a LocalizedPlaceholder (set by
hand in an authored package, or by a family) is left as it is.
"""

import json
import re
import sys
import zlib
from xml.sax.saxutils import escape

from rooms.hints import LANGUAGES, rewrite_lines
from rooms.objects import PLACEHOLDER, dumps

NUMBERS = range(6000, 6300)
ITEM_TABLE = "localization/ItemNames.json"
PACKAGES = ["InteractableAssets", "ZoomZoneAssets"]

# One palette for the room objects: warm woods, metals and paints, chosen by
# the noun so that alike objects look alike in every room.
PALETTE = [[0.72, 0.52, 0.34, 1], [0.55, 0.62, 0.70, 1], [0.80, 0.68, 0.40, 1], [0.52, 0.66, 0.52, 1],
           [0.74, 0.50, 0.50, 1], [0.60, 0.55, 0.74, 1], [0.45, 0.62, 0.68, 1], [0.80, 0.60, 0.45, 1]]
ROUNDED = "Rounded"

# id, key, then the texts in LANGUAGES order:
# English, German, Turkish, Russian, Japanese, Chinese, Arabic.
NOUNS = [
    (6000, "Door", "Door", "Tür", "Kapı", "Дверь", "ドア", "门", "باب", "Porte", "Puerta", "Porta", "Porta", "문", "Drzwi", "Deur", "Двері", "Dveře", "Dörr", "Dør", "Dør", "Ușă", "Ajtó", "Pintu", "Dvere", "Vrata"),
    (6001, "Painting", "Painting", "Gemälde", "Tablo", "Картина", "絵画", "油画", "لوحة", "Tableau", "Cuadro", "Dipinto", "Pintura", "그림", "Obraz", "Schilderij", "Картина", "Obraz", "Tavla", "Maleri", "Maleri", "Tablou", "Festmény", "Lukisan", "Obraz", "Slika"),
    (6002, "Lamp", "Lamp", "Lampe", "Lamba", "Лампа", "ランプ", "台灯", "مصباح", "Lampe", "Lámpara", "Lampada", "Luminária", "램프", "Lampa", "Lamp", "Лампа", "Lampa", "Lampa", "Lampe", "Lampe", "Lampă", "Lámpa", "Lampu", "Lampa", "Svjetiljka"),
    (6003, "Drawer", "Drawer", "Schublade", "Çekmece", "Ящик", "引き出し", "抽屉", "درج", "Tiroir", "Cajón", "Cassetto", "Gaveta", "서랍", "Szuflada", "La", "Шухляда", "Šuplík", "Låda", "Skuffe", "Skuff", "Sertar", "Fiók", "Laci", "Šuplík", "Ladica"),
    (6004, "Diary", "Diary", "Tagebuch", "Günlük", "Дневник", "日記", "日记", "مذكرات", "Journal", "Diario", "Diario", "Diário", "일기", "Pamiętnik", "Dagboek", "Щоденник", "Deník", "Dagbok", "Dagbog", "Dagbok", "Jurnal", "Napló", "Buku harian", "Denník", "Dnevnik"),
    (6005, "Exit", "Exit", "Ausgang", "Çıkış", "Выход", "出口", "出口", "مخرج", "Sortie", "Salida", "Uscita", "Saída", "출구", "Wyjście", "Uitgang", "Вихід", "Východ", "Utgång", "Udgang", "Utgang", "Ieșire", "Kijárat", "Jalan keluar", "Východ", "Izlaz"),
    (6006, "Alarm", "Alarm", "Alarmanlage", "Alarm", "Сигнализация", "警報器", "警报器", "جهاز إنذار", "Alarme", "Alarma", "Allarme", "Alarme", "경보기", "Alarm", "Alarm", "Сигналізація", "Alarm", "Larm", "Alarm", "Alarm", "Alarmă", "Riasztó", "Alarm", "Alarm", "Alarm"),
    (6007, "Anvil", "Anvil", "Amboss", "Örs", "Наковальня", "金床", "铁砧", "سندان", "Enclume", "Yunque", "Incudine", "Bigorna", "모루", "Kowadło", "Aambeeld", "Ковадло", "Kovadlina", "Städ", "Ambolt", "Ambolt", "Nicovală", "Üllő", "Landasan tempa", "Nákova", "Nakovanj"),
    (6008, "Basket", "Basket", "Korb", "Sepet", "Корзина", "かご", "篮子", "سلة", "Panier", "Cesta", "Cesto", "Cesta", "바구니", "Koszyk", "Mand", "Кошик", "Koš", "Korg", "Kurv", "Kurv", "Coș", "Kosár", "Keranjang", "Kôš", "Košara"),
    (6009, "Bed", "Bed", "Bett", "Yatak", "Кровать", "ベッド", "床", "سرير", "Lit", "Cama", "Letto", "Cama", "침대", "Łóżko", "Bed", "Ліжко", "Postel", "Säng", "Seng", "Seng", "Pat", "Ágy", "Ranjang", "Posteľ", "Krevet"),
    (6010, "ConveyorBelt", "Conveyor belt", "Förderband", "Taşıma bandı", "Конвейер", "ベルトコンベア", "传送带",
     "سير ناقل", "Tapis roulant", "Cinta transportadora", "Nastro trasportatore", "Esteira", "컨베이어 벨트", "Taśmociąg", "Lopende band", "Конвеєр", "Pásový dopravník", "Transportband", "Transportbånd", "Transportbånd", "Bandă transportoare", "Futószalag", "Ban berjalan", "Pásový dopravník", "Pokretna traka"),
    (6011, "Bins", "Bins", "Mülleimer", "Çöp kutuları", "Мусорные баки", "ごみ箱", "垃圾桶", "صناديق القمامة", "Poubelles", "Cubos de basura", "Bidoni", "Lixeiras", "쓰레기통", "Kosze", "Afvalbakken", "Смітники", "Popelnice", "Soptunnor", "Skraldespande", "Søppelbøtter", "Pubele", "Kukák", "Tempat sampah", "Smetné koše", "Kante za smeće"),
    (6012, "Board", "Board", "Tafel", "Pano", "Доска", "ボード", "板子", "لوح", "Tableau noir", "Pizarra", "Lavagna", "Quadro", "칠판", "Tablica", "Bord", "Дошка", "Tabule", "Tavla på väggen", "Tavle", "Tavle", "Tablă", "Tábla", "Papan", "Tabuľa", "Ploča"),
    (6013, "Bookcase", "Bookcase", "Bücherregal", "Kitaplık", "Книжный шкаф", "本棚", "书柜", "خزانة كتب", "Bibliothèque", "Estantería", "Libreria", "Estante de livros", "책장", "Regał na książki", "Boekenkast", "Книжкова шафа", "Knihovna", "Bokhylla", "Bogreol", "Bokhylle", "Bibliotecă", "Könyvespolc", "Rak buku", "Knižnica", "Polica za knjige"),
    (6014, "Bowl", "Bowl", "Schale", "Kase", "Миска", "ボウル", "碗", "وعاء", "Bol", "Cuenco", "Ciotola", "Tigela", "그릇", "Miska", "Kom", "Миска", "Miska", "Skål", "Skål", "Bolle", "Bol", "Tál", "Mangkuk", "Miska", "Zdjela"),
    (6015, "Box", "Box", "Kiste", "Kutu", "Коробка", "箱", "盒子", "صندوق", "Boîte", "Caja", "Scatola", "Caixa", "상자", "Pudełko", "Doos", "Коробка", "Krabice", "Ask", "Æske", "Eske", "Cutie", "Doboz", "Kotak", "Krabica", "Kutija"),
    (6016, "Cabinet", "Cabinet", "Schrank", "Dolap", "Шкаф", "キャビネット", "柜子", "خزانة", "Meuble", "Armario bajo", "Mobiletto", "Gabinete", "캐비닛", "Szafka", "Kastje", "Тумба", "Skříňka", "Skåp", "Skab", "Skap", "Dulăpior", "Szekrényke", "Lemari kecil", "Skrinka", "Ormarić"),
    (6017, "Candlestick", "Candlestick", "Kerzenständer", "Şamdan", "Подсвечник", "燭台", "烛台", "شمعدان", "Chandelier", "Candelabro", "Candeliere", "Castiçal", "촛대", "Świecznik", "Kandelaar", "Свічник", "Svícen", "Ljusstake", "Lysestage", "Lysestake", "Sfeșnic", "Gyertyatartó", "Tempat lilin", "Svietnik", "Svijećnjak"),
    (6018, "Cart", "Cart", "Wagen", "Araba", "Тележка", "台車", "推车", "عربة", "Chariot", "Carrito", "Carrello", "Carrinho", "수레", "Wózek", "Kar", "Візок", "Vozík", "Vagn", "Vogn", "Vogn", "Cărucior", "Kocsi", "Gerobak", "Vozík", "Kolica"),
    (6019, "Case", "Case", "Koffer", "Çanta", "Футляр", "ケース", "箱子", "حقيبة", "Mallette", "Estuche", "Custodia", "Estojo", "케이스", "Futerał", "Koffer", "Футляр", "Pouzdro", "Fodral", "Etui", "Etui", "Etui", "Tok", "Wadah", "Puzdro", "Futrola"),
    (6020, "Chest", "Chest", "Truhe", "Sandık", "Сундук", "宝箱", "箱柜", "صندوق كبير", "Coffre", "Cofre", "Baule", "Baú", "궤짝", "Skrzynia", "Kist", "Скриня", "Truhla", "Kista", "Kiste", "Kiste", "Ladă", "Láda", "Peti", "Truhlica", "Škrinja"),
    (6021, "Circuit", "Circuit", "Schaltkreis", "Devre", "Схема", "回路", "电路", "دائرة كهربائية", "Circuit", "Circuito", "Circuito", "Circuito", "회로", "Obwód", "Stroomkring", "Схема", "Obvod", "Krets", "Kredsløb", "Krets", "Circuit", "Áramkör", "Sirkuit", "Obvod", "Strujni krug"),
    (6022, "Clock", "Clock", "Uhr", "Saat", "Часы", "時計", "时钟", "ساعة", "Horloge", "Reloj", "Orologio", "Relógio", "시계", "Zegar", "Klok", "Годинник", "Hodiny", "Klocka", "Ur", "Klokke", "Ceas", "Óra", "Jam", "Hodiny", "Sat"),
    (6023, "AirConditioner", "Air conditioner", "Klimaanlage", "Klima", "Кондиционер", "エアコン", "空调", "مكيف هواء", "Climatiseur", "Aire acondicionado", "Condizionatore", "Ar-condicionado", "에어컨", "Klimatyzator", "Airco", "Кондиціонер", "Klimatizace", "Luftkonditionering", "Aircondition", "Klimaanlegg", "Aer condiționat", "Légkondi", "AC", "Klimatizácia", "Klima-uređaj"),
    (6024, "Console", "Console", "Konsole", "Konsol", "Пульт", "操作盤", "控制台", "لوحة تحكم", "Console", "Consola", "Console", "Console", "콘솔", "Konsola", "Console", "Консоль", "Konzole", "Konsol", "Konsol", "Konsoll", "Consolă", "Konzol", "Konsol", "Konzola", "Konzola"),
    (6025, "Container", "Container", "Behälter", "Kap", "Контейнер", "容器", "容器", "حاوية", "Conteneur", "Contenedor", "Contenitore", "Contêiner", "컨테이너", "Pojemnik", "Container", "Контейнер", "Kontejner", "Behållare", "Beholder", "Beholder", "Container", "Tároló", "Kontainer", "Kontajner", "Spremnik"),
    (6026, "Counter", "Counter", "Theke", "Tezgâh", "Стойка", "カウンター", "柜台", "منضدة", "Comptoir", "Mostrador", "Bancone", "Balcão", "카운터", "Lada", "Toonbank", "Прилавок", "Pult", "Disk", "Disk", "Disk", "Tejghea", "Pult", "Konter", "Pult", "Pult"),
    (6027, "Crate", "Crate", "Holzkiste", "Sandık", "Ящик", "木箱", "板条箱", "صندوق خشبي", "Caisse", "Cajón de madera", "Cassa", "Caixote", "나무 상자", "Skrzynka", "Krat", "Ящик", "Bedna", "Back", "Kasse", "Kasse", "Ladă de lemn", "Rekesz", "Peti kayu", "Debna", "Sanduk"),
    (6028, "Cupboard", "Cupboard", "Küchenschrank", "Büfe", "Буфет", "戸棚", "橱柜", "خزانة مطبخ", "Placard", "Alacena", "Credenza", "Armário", "찬장", "Kredens", "Kast", "Буфет", "Kredenc", "Köksskåp", "Køkkenskab", "Kjøkkenskap", "Bufet", "Kredenc", "Lemari dapur", "Kredenc", "Kredenc"),
    (6029, "Desk", "Desk", "Schreibtisch", "Masa", "Стол", "机", "书桌", "مكتب", "Bureau", "Escritorio", "Scrivania", "Escrivaninha", "책상", "Biurko", "Bureau", "Письмовий стіл", "Psací stůl", "Skrivbord", "Skrivebord", "Pult", "Birou", "Íróasztal", "Meja tulis", "Písací stôl", "Radni stol"),
    (6030, "CipherDisc", "Cipher disc", "Chiffrierscheibe", "Şifre diski", "Шифровальный диск", "暗号盤", "密码盘",
     "قرص التشفير", "Disque chiffré", "Disco cifrado", "Disco cifrato", "Disco de cifra", "암호 원판", "Tarcza szyfrowa", "Codeschijf", "Шифрувальний диск", "Šifrovací kotouč", "Chifferskiva", "Kodeskive", "Kodeskive", "Disc cu cifru", "Titkosítótárcsa", "Cakram sandi", "Šifrovací kotúč", "Disk za šifru"),
    (6031, "Doll", "Doll", "Puppe", "Bebek", "Кукла", "人形", "玩偶", "دمية", "Poupée", "Muñeca", "Bambola", "Boneca", "인형", "Lalka", "Pop", "Лялька", "Panenka", "Docka", "Dukke", "Dukke", "Păpușă", "Baba", "Boneka", "Bábika", "Lutka"),
    (6032, "Frame", "Frame", "Rahmen", "Çerçeve", "Рамка", "額縁", "画框", "إطار", "Cadre", "Marco", "Cornice", "Moldura", "액자", "Rama", "Lijst", "Рамка", "Rám", "Ram", "Ramme", "Ramme", "Ramă", "Keret", "Bingkai", "Rám", "Okvir"),
    (6033, "Freezer", "Freezer", "Gefrierschrank", "Dondurucu", "Морозильник", "冷凍庫", "冰柜", "مجمد", "Congélateur", "Congelador", "Congelatore", "Freezer", "냉동고", "Zamrażarka", "Vriezer", "Морозильник", "Mrazák", "Frys", "Fryser", "Fryser", "Congelator", "Fagyasztó", "Freezer", "Mraznička", "Zamrzivač"),
    (6034, "Fridge", "Fridge", "Kühlschrank", "Buzdolabı", "Холодильник", "冷蔵庫", "冰箱", "ثلاجة", "Frigo", "Nevera", "Frigorifero", "Geladeira", "냉장고", "Lodówka", "Koelkast", "Холодильник", "Lednice", "Kylskåp", "Køleskab", "Kjøleskap", "Frigider", "Hűtő", "Kulkas", "Chladnička", "Hladnjak"),
    (6035, "FloorGrid", "Floor tiles", "Bodenfliesen", "Yer karoları", "Плитка пола", "床タイル", "地砖", "بلاط الأرضية", "Carrelage", "Baldosas", "Piastrelle", "Piso", "바닥 타일", "Płytki", "Vloertegels", "Плитка", "Dlaždice", "Golvplattor", "Gulvfliser", "Gulvfliser", "Gresie", "Padlólapok", "Ubin lantai", "Dlaždice", "Podne pločice"),
    (6036, "Vent", "Vent", "Lüftung", "Havalandırma", "Вентиляция", "通気口", "通风口", "فتحة تهوية", "Bouche d'aération", "Rejilla", "Bocchetta", "Ventilação", "통풍구", "Kratka wentylacyjna", "Ventilatierooster", "Вентиляція", "Větrací mřížka", "Ventil", "Ventil", "Ventil", "Aerisire", "Szellőző", "Ventilasi", "Vetracia mriežka", "Ventilacija"),
    (6037, "Jar", "Jar", "Glas", "Kavanoz", "Банка", "瓶", "罐子", "برطمان", "Bocal", "Tarro", "Barattolo", "Pote", "병", "Słoik", "Pot", "Банка", "Sklenice", "Burk", "Krukke", "Krukke", "Borcan", "Befőttesüveg", "Toples", "Pohár", "Staklenka"),
    (6038, "Laptop", "Laptop", "Laptop", "Dizüstü bilgisayar", "Ноутбук", "ノートパソコン", "笔记本电脑",
     "حاسوب محمول", "Ordinateur portable", "Portátil", "Portatile", "Notebook", "노트북", "Laptop", "Laptop", "Ноутбук", "Notebook", "Bärbar dator", "Bærbar", "Bærbar PC", "Laptop", "Laptop", "Laptop", "Notebook", "Prijenosno računalo"),
    (6039, "Lid", "Lid", "Deckel", "Kapak", "Крышка", "ふた", "盖子", "غطاء", "Couvercle", "Tapa", "Coperchio", "Tampa", "뚜껑", "Pokrywka", "Deksel", "Кришка", "Víko", "Lock", "Låg", "Lokk", "Capac", "Fedél", "Tutup", "Veko", "Poklopac"),
    (6040, "Lock", "Lock", "Schloss", "Kilit", "Замок", "錠", "锁", "قفل", "Cadenas", "Candado", "Lucchetto", "Cadeado", "자물쇠", "Kłódka", "Slot", "Замок", "Zámek", "Lås", "Lås", "Lås", "Lacăt", "Lakat", "Gembok", "Zámok", "Lokot"),
    (6041, "Lockbox", "Lockbox", "Kassette", "Kilitli kutu", "Сейф-шкатулка", "鍵付きの箱", "保险盒", "صندوق مقفل", "Coffret", "Caja de seguridad", "Cofanetto", "Cofrinho", "보관함", "Kasetka", "Geldkistje", "Скринька", "Kazetka", "Kassaskrin", "Pengeskrin", "Pengeskrin", "Casetă", "Kazetta", "Kotak uang", "Kazeta na peniaze", "Kutijica"),
    (6042, "Locker", "Locker", "Spind", "Kilitli dolap", "Шкафчик", "ロッカー", "储物柜", "خزانة مقفلة", "Casier", "Taquilla", "Armadietto", "Armário com chave", "사물함", "Szafka na klucz", "Kluisje", "Шафка", "Skříňka na klíč", "Förvaringsskåp", "Aflåst skab", "Låst skap", "Dulap cu cheie", "Öltözőszekrény", "Loker", "Skrinka na kľúč", "Ormarić na ključ"),
    (6043, "Machine", "Machine", "Automat", "Makine", "Автомат", "機械", "机器", "آلة", "Machine", "Máquina", "Macchina", "Máquina", "기계", "Maszyna", "Machine", "Машина", "Stroj", "Maskin", "Maskine", "Maskin", "Mașinărie", "Gép", "Mesin", "Stroj", "Stroj"),
    (6044, "Monitor", "Monitor", "Bildschirm", "Monitör", "Монитор", "モニター", "显示器", "شاشة", "Moniteur", "Monitor", "Monitor", "Monitor", "모니터", "Monitor", "Monitor", "Монітор", "Monitor", "Bildskärm", "Skærm", "Skjerm", "Monitor", "Monitor", "Monitor", "Monitor", "Monitor"),
    (6045, "Notebook", "Notebook", "Notizbuch", "Defter", "Блокнот", "ノート", "笔记本", "دفتر", "Carnet", "Cuaderno", "Quaderno", "Caderno", "공책", "Notes", "Notitieboek", "Блокнот", "Zápisník", "Anteckningsbok", "Notesbog", "Notatbok", "Carnet", "Jegyzetfüzet", "Buku catatan", "Zápisník", "Bilježnica"),
    (6046, "Panel", "Panel", "Schalttafel", "Panel", "Панель", "パネル", "面板", "لوحة", "Panneau", "Panel", "Pannello", "Painel", "패널", "Panel", "Paneel", "Панель", "Panel", "Panel", "Panel", "Panel", "Panou", "Panel", "Panel", "Panel", "Ploča s gumbima"),
    (6047, "Piano", "Piano", "Klavier", "Piyano", "Пианино", "ピアノ", "钢琴", "بيانو", "Piano", "Piano", "Pianoforte", "Piano", "피아노", "Pianino", "Piano", "Піаніно", "Piano", "Piano", "Klaver", "Piano", "Pian", "Zongora", "Piano", "Klavír", "Klavir"),
    (6048, "Picture", "Picture", "Bild", "Resim", "Рисунок", "写真", "图画", "صورة", "Image", "Imagen", "Quadro", "Imagem", "사진", "Obrazek", "Afbeelding", "Малюнок", "Obrázek", "Bild", "Billede", "Bilde", "Imagine", "Kép", "Gambar", "Obrázok", "Crtež"),
    (6049, "Rocks", "Rocks", "Steine", "Taşlar", "Камни", "岩", "石堆", "صخور", "Rochers", "Rocas", "Rocce", "Pedras", "바위", "Kamienie", "Stenen", "Каміння", "Kameny", "Stenar", "Sten", "Steiner", "Pietre", "Kövek", "Batu", "Kamene", "Kamenje"),
    (6050, "Pipe", "Pipe", "Rohr", "Boru", "Труба", "パイプ", "管道", "أنبوب", "Tuyau", "Tubería", "Tubo", "Cano", "파이프", "Rura", "Pijp", "Труба", "Trubka", "Rör", "Rør", "Rør", "Țeavă", "Cső", "Pipa", "Rúra", "Cijev"),
    (6051, "FlowerPot", "Flower pot", "Blumentopf", "Saksı", "Цветочный горшок", "植木鉢", "花盆", "أصيص زهور", "Pot de fleurs", "Maceta", "Vaso di fiori", "Vaso de flores", "화분", "Doniczka", "Bloempot", "Вазон", "Květináč", "Blomkruka", "Urtepotte", "Blomsterpotte", "Ghiveci", "Virágcserép", "Pot bunga", "Kvetináč", "Tegla za cvijeće"),
    (6052, "Printer", "Printer", "Drucker", "Yazıcı", "Принтер", "プリンター", "打印机", "طابعة", "Imprimante", "Impresora", "Stampante", "Impressora", "프린터", "Drukarka", "Printer", "Принтер", "Tiskárna", "Skrivare", "Printer", "Skriver", "Imprimantă", "Nyomtató", "Printer", "Tlačiareň", "Pisač"),
    (6053, "Projector", "Projector", "Projektor", "Projektör", "Проектор", "プロジェクター", "投影仪", "جهاز عرض", "Projecteur", "Proyector", "Proiettore", "Projetor", "프로젝터", "Projektor", "Projector", "Проєктор", "Projektor", "Projektor", "Projektor", "Projektor", "Proiector", "Projektor", "Proyektor", "Projektor", "Projektor"),
    (6054, "Rack", "Rack", "Gestell", "Raf", "Стойка", "ラック", "架子", "حامل", "Étagère à grille", "Estante", "Rastrelliera", "Prateleira de grade", "선반대", "Stojak", "Rek", "Стелаж", "Stojan", "Ställ", "Stativ", "Stativ", "Raft", "Állvány", "Rak", "Stojan", "Stalak"),
    (6055, "Remote", "Remote", "Fernbedienung", "Kumanda", "Пульт", "リモコン", "遥控器", "جهاز تحكم", "Télécommande", "Mando", "Telecomando", "Controle remoto", "리모컨", "Pilot", "Afstandsbediening", "Пульт", "Ovladač", "Fjärrkontroll", "Fjernbetjening", "Fjernkontroll", "Telecomandă", "Távirányító", "Remote", "Ovládač", "Daljinski upravljač"),
    (6056, "Safe", "Safe", "Tresor", "Kasa", "Сейф", "金庫", "保险箱", "خزنة", "Coffre-fort", "Caja fuerte", "Cassaforte", "Cofre", "금고", "Sejf", "Kluis", "Сейф", "Trezor", "Kassaskåp", "Pengeskab", "Safe", "Seif", "Széf", "Brankas", "Trezor", "Sef"),
    (6057, "Scale", "Scale", "Waage", "Terazi", "Весы", "はかり", "秤", "ميزان", "Balance", "Báscula", "Bilancia", "Balança", "저울", "Waga", "Weegschaal", "Ваги", "Váha", "Våg", "Vægt", "Vekt", "Cântar", "Mérleg", "Timbangan", "Váha", "Vaga"),
    (6058, "Screen", "Screen", "Anzeige", "Ekran", "Экран", "画面", "屏幕", "شاشة عرض", "Écran", "Pantalla", "Schermo", "Tela", "화면", "Ekran", "Scherm", "Екран", "Obrazovka", "Skärm", "Display", "Display", "Ecran", "Képernyő", "Layar", "Obrazovka", "Zaslon"),
    (6059, "Radio", "Radio", "Radio", "Radyo", "Радио", "ラジオ", "收音机", "راديو", "Radio", "Radio", "Radio", "Rádio", "라디오", "Radio", "Radio", "Радіо", "Rádio", "Radio", "Radio", "Radio", "Radio", "Rádió", "Radio", "Rádio", "Radio"),
    (6060, "Shelf", "Shelf", "Regal", "Raf", "Полка", "棚", "架子", "رف", "Étagère", "Estante de pared", "Scaffale", "Prateleira", "선반", "Półka", "Plank", "Полиця", "Police", "Hylla", "Hylde", "Hylle", "Poliță", "Polc", "Rak dinding", "Polica", "Polica"),
    (6061, "Sink", "Sink", "Waschbecken", "Lavabo", "Раковина", "流し台", "水槽", "مغسلة", "Évier", "Fregadero", "Lavandino", "Pia", "싱크대", "Zlew", "Gootsteen", "Раковина", "Dřez", "Diskho", "Vask", "Vask", "Chiuvetă", "Mosogató", "Wastafel", "Drez", "Sudoper"),
    (6062, "Stand", "Stand", "Ständer", "Stand", "Подставка", "スタンド", "支架", "حامل", "Support", "Soporte", "Supporto", "Suporte", "받침대", "Podstawka", "Standaard", "Підставка", "Podstavec", "Stativ", "Holder", "Holder", "Suport", "Tartó", "Penyangga", "Podstavec", "Postolje"),
    (6063, "Statue", "Statue", "Statue", "Heykel", "Статуя", "像", "雕像", "تمثال", "Statue", "Estatua", "Statua", "Estátua", "조각상", "Posąg", "Beeld", "Статуя", "Socha", "Staty", "Statue", "Statue", "Statuie", "Szobor", "Patung", "Socha", "Kip"),
    (6064, "Suitcase", "Suitcase", "Koffer", "Bavul", "Чемодан", "スーツケース", "行李箱", "حقيبة سفر", "Valise", "Maleta", "Valigia", "Mala", "여행 가방", "Walizka", "Reiskoffer", "Валіза", "Kufr", "Resväska", "Kuffert", "Koffert", "Valiză", "Bőrönd", "Koper", "Kufor", "Kovčeg"),
    (6065, "Table", "Table", "Tisch", "Masa", "Стол", "テーブル", "桌子", "طاولة", "Table", "Mesa", "Tavolo", "Mesa", "탁자", "Stół", "Tafel", "Стіл", "Stůl", "Bord", "Bord", "Bord", "Masă", "Asztal", "Meja", "Stôl", "Stol"),
    (6066, "Tablet", "Tablet", "Tablet", "Tablet", "Планшет", "タブレット", "平板电脑", "جهاز لوحي", "Tablette", "Tableta", "Tablet", "Tablet", "태블릿", "Tablet", "Tablet", "Планшет", "Tablet", "Surfplatta", "Tablet", "Nettbrett", "Tabletă", "Táblagép", "Tablet", "Tablet", "Tablet"),
    (6067, "FishTank", "Fish tank", "Aquarium", "Akvaryum", "Аквариум", "水槽", "鱼缸", "حوض سمك", "Aquarium", "Pecera", "Acquario", "Aquário", "어항", "Akwarium", "Aquarium", "Акваріум", "Akvárium", "Akvarium", "Akvarium", "Akvarium", "Acvariu", "Akvárium", "Akuarium ikan", "Akvárium", "Akvarij"),
    (6068, "Telescope", "Telescope", "Teleskop", "Teleskop", "Телескоп", "望遠鏡", "望远镜", "تلسكوب", "Télescope", "Telescopio", "Telescopio", "Telescópio", "망원경", "Teleskop", "Telescoop", "Телескоп", "Dalekohled", "Teleskop", "Teleskop", "Teleskop", "Telescop", "Távcső", "Teleskop", "Ďalekohľad", "Teleskop"),
    (6069, "Terminal", "Terminal", "Terminal", "Terminal", "Терминал", "端末", "终端", "محطة طرفية", "Terminal", "Terminal", "Terminale", "Terminal", "단말기", "Terminal", "Terminal", "Термінал", "Terminál", "Terminal", "Terminal", "Terminal", "Terminal", "Terminál", "Terminal", "Terminál", "Terminal"),
    (6070, "Toy", "Toy", "Spielzeug", "Oyuncak", "Игрушка", "おもちゃ", "玩具", "لعبة", "Jouet", "Juguete", "Giocattolo", "Brinquedo", "장난감", "Zabawka", "Speelgoed", "Іграшка", "Hračka", "Leksak", "Legetøj", "Leke", "Jucărie", "Játék", "Mainan", "Hračka", "Igračka"),
    (6071, "Tray", "Tray", "Tablett", "Tepsi", "Поднос", "トレー", "托盘", "صينية", "Plateau", "Bandeja", "Vassoio", "Bandeja", "쟁반", "Taca", "Dienblad", "Таця", "Tác", "Bricka", "Bakke", "Brett", "Tavă", "Tálca", "Nampan", "Tácka", "Pladanj"),
    (6072, "Wall", "Wall", "Wand", "Duvar", "Стена", "壁", "墙", "جدار", "Mur", "Pared", "Parete", "Parede", "벽", "Ściana", "Muur", "Стіна", "Stěna", "Vägg", "Væg", "Vegg", "Perete", "Fal", "Dinding", "Stena", "Zid"),
    (6073, "Wallet", "Wallet", "Geldbörse", "Cüzdan", "Кошелёк", "財布", "钱包", "محفظة", "Portefeuille", "Cartera", "Portafoglio", "Carteira", "지갑", "Portfel", "Portemonnee", "Гаманець", "Peněženka", "Plånbok", "Pung", "Lommebok", "Portofel", "Pénztárca", "Dompet", "Peňaženka", "Novčanik"),
    (6074, "Wardrobe", "Wardrobe", "Kleiderschrank", "Gardırop", "Гардероб", "洋服だんす", "衣柜", "خزانة ملابس", "Armoire", "Ropero", "Guardaroba", "Guarda-roupa", "옷장", "Szafa", "Kledingkast", "Гардероб", "Šatník", "Garderob", "Klædeskab", "Klesskap", "Șifonier", "Ruhásszekrény", "Lemari pakaian", "Šatník", "Ormar"),
    (6075, "Gate", "Gate", "Tor", "Kapı", "Ворота", "門", "大门", "بوابة", "Portail", "Verja", "Cancello", "Portão", "대문", "Brama", "Hek", "Ворота", "Brána", "Grind", "Låge", "Port", "Poartă", "Kapu", "Gerbang", "Brána", "Kapija"),
    (6076, "BatteryHolder", "Battery holder", "Batteriefach", "Pil yuvası", "Батарейный отсек", "電池ボックス",
     "电池盒", "حامل البطارية", "Boîtier à piles", "Portapilas", "Portabatterie", "Porta-pilhas", "배터리 홀더", "Koszyk na baterie", "Batterijhouder", "Тримач батарей", "Držák baterií", "Batterihållare", "Batteriholder", "Batteriholder", "Suport de baterii", "Elemtartó", "Tempat baterai", "Držiak batérií", "Držač baterija"),
    (6077, "CardReader", "Card reader", "Kartenleser", "Kart okuyucu", "Считыватель карт", "カードリーダー",
     "读卡器", "قارئ البطاقات", "Lecteur de cartes", "Lector de tarjetas", "Lettore di schede", "Leitor de cartão", "카드 리더기", "Czytnik kart", "Kaartlezer", "Зчитувач карток", "Čtečka karet", "Kortläsare", "Kortlæser", "Kortleser", "Cititor de carduri", "Kártyaolvasó", "Pembaca kartu", "Čítačka kariet", "Čitač kartica"),
    (6078, "Patient", "Patient", "Patient", "Hasta", "Пациент", "患者", "病人", "المريض", "Patient", "Paciente", "Paziente", "Paciente", "환자", "Pacjent", "Patiënt", "Пацієнт", "Pacient", "Patient", "Patient", "Pasient", "Pacient", "Beteg", "Pasien", "Pacient", "Pacijent"),
    (6079, "Wife", "Wife", "Ehefrau", "Eşi", "Жена", "妻", "妻子", "الزوجة", "Épouse", "Esposa", "Moglie", "Esposa", "아내", "Żona", "Echtgenote", "Дружина", "Manželka", "Fru", "Kone", "Kone", "Soție", "Feleség", "Istri", "Manželka", "Supruga"),
    (6080, "Passage", "Passage", "Durchgang", "Geçit", "Проход", "通路", "通道", "ممر", "Passage", "Pasadizo", "Passaggio", "Passagem", "통로", "Przejście", "Doorgang", "Прохід", "Průchod", "Passage", "Gang", "Gang", "Pasaj", "Átjáró", "Lorong", "Priechod", "Prolaz"),
    (6081, "Note", "Note", "Zettel", "Not", "Записка", "メモ", "便条", "ورقة", "Note", "Nota", "Biglietto", "Bilhete", "쪽지", "Notatka", "Briefje", "Записка", "Lístek", "Lapp", "Seddel", "Lapp", "Bilet", "Cetli", "Catatan", "Lístok", "Poruka"),
    (6082, "Code", "Code", "Code", "Şifre", "Код", "暗号", "密码", "الرمز", "Code", "Código", "Codice", "Código", "코드", "Kod", "Code", "Код", "Kód", "Kod", "Kode", "Kode", "Cod", "Kód", "Kode", "Kód", "Kod"),
    (6083, "SmallKey", "Small key", "Kleiner Schlüssel", "Küçük anahtar", "Маленький ключ", "小さな鍵", "小钥匙",
     "مفتاح صغير", "Petite clé", "Llave pequeña", "Chiavetta", "Chave pequena", "작은 열쇠", "Mały klucz", "Klein sleuteltje", "Маленький ключ", "Malý klíček", "Liten nyckel", "Lille nøgle", "Liten nøkkel", "Cheiță", "Kis kulcs", "Kunci kecil", "Malý kľúčik", "Ključić"),
    (6084, "BoltCutters", "Bolt cutters", "Bolzenschneider", "Cıvata makası", "Болторез", "ボルトカッター", "断线钳",
     "قاطعة مسامير", "Coupe-boulons", "Cizalla", "Tronchese", "Alicate corta-cadeado", "볼트 커터", "Nożyce do prętów", "Betonschaar", "Болторіз", "Štípačky", "Bultsax", "Boltsaks", "Boltekutter", "Clește de tăiat", "Csapszegvágó", "Pemotong baut", "Štípačky", "Kliješta za vijke"),
    (6085, "Battery", "Battery", "Batterie", "Pil", "Батарейка", "電池", "电池", "بطارية", "Pile", "Pila", "Batteria", "Pilha", "배터리", "Bateria", "Batterij", "Батарейка", "Baterie", "Batteri", "Batteri", "Batteri", "Baterie", "Elem", "Baterai", "Batéria", "Baterija"),
    (6086, "KeyCard", "Key card", "Schlüsselkarte", "Anahtar kart", "Ключ-карта", "カードキー", "门卡", "بطاقة مفتاح", "Carte d'accès", "Tarjeta llave", "Tessera magnetica", "Cartão-chave", "카드 키", "Karta dostępu", "Sleutelkaart", "Картка-ключ", "Přístupová karta", "Nyckelkort", "Nøglekort", "Nøkkelkort", "Card de acces", "Kulcskártya", "Kartu kunci", "Prístupová karta", "Ključ-kartica"),
    (6087, "Envelope", "Envelope", "Umschlag", "Zarf", "Конверт", "封筒", "信封", "ظرف", "Enveloppe", "Sobre", "Busta", "Envelope", "봉투", "Koperta", "Envelop", "Конверт", "Obálka", "Kuvert", "Kuvert", "Konvolutt", "Plic", "Boríték", "Amplop", "Obálka", "Omotnica"),
    (6088, "Dossier", "Dossier", "Akte", "Dosya", "Досье", "調書", "档案", "ملف", "Dossier", "Expediente", "Fascicolo", "Dossiê", "서류철", "Teczka", "Dossier", "Досьє", "Složka", "Akt", "Mappe", "Mappe", "Dosar", "Dosszié", "Berkas", "Zložka", "Dosje"),
    (6089, "Lantern", "Lantern", "Laterne", "Fener", "Фонарь", "ランタン", "灯笼", "فانوس", "Lanterne", "Farol", "Lanterna", "Lanterna", "랜턴", "Latarnia", "Lantaarn", "Ліхтар", "Lucerna", "Lykta", "Lygte", "Lykt", "Felinar", "Lámpás", "Lentera", "Lampáš", "Fenjer"),
    (6090, "Keypad", "Keypad", "Tastenfeld", "Tuş takımı", "Кодовая панель", "テンキー", "键盘", "لوحة المفاتيح", "Clavier", "Teclado", "Tastierino", "Teclado", "키패드", "Klawiatura", "Toetsenpaneel", "Кодова панель", "Klávesnice", "Knappsats", "Tastatur", "Tastatur", "Tastatură", "Billentyűzet", "Papan tombol", "Klávesnica", "Tipkovnica"),
    (6091, "Cover", "Cover", "Abdeckung", "Kapak", "Крышка", "カバー", "盖板", "غطاء", "Couvercle", "Cubierta", "Copertura", "Tampa de proteção", "덮개", "Osłona", "Afdekking", "Кожух", "Kryt", "Skydd", "Dæksel", "Deksel", "Capac de protecție", "Burkolat", "Penutup", "Kryt", "Poklopac kućišta"),
    (6092, "Bench", "Bench", "Werkbank", "Tezgâh", "Верстак", "作業台", "工作台", "طاولة عمل", "Banc", "Banco", "Panca", "Banco", "벤치", "Ławka", "Bank", "Лава", "Lavice", "Bänk", "Bænk", "Benk", "Bancă", "Pad", "Bangku", "Lavica", "Klupa"),
]

# The nouns of objects whose name does not end in theirs (by the object's name).
OBJECT_NOUNS = {
    "AirConditioner": "AirConditioner", "ConveyorBelt": "ConveyorBelt", "WasteBins": "Bins",
    "CipherDisk": "CipherDisc", "FloorGrid": "FloorGrid", "VentGrille": "Vent", "RockPile": "Rocks",
    "FlowerPot": "FlowerPot", "RadioSet": "Radio", "FishTank": "FishTank", "RabbitToy": "Toy",
    "ArcadeMachine": "Machine", "SlotMachineStand": "Machine", "ChainedGate": "Gate",
    "InstrumentBox": "Box", "BatteryHolder": "BatteryHolder", "CardReader": "CardReader",
    "SwitchScene": "Passage", "SwitchNote": "Note", "CodeClue": "Code", "LanternGlass": "Lantern",
    "LanternBase": "Lantern", "LabAlarm": "Alarm", "AlarmBox": "Alarm", "SmallKey": "SmallKey",
    "BoltCutters": "BoltCutters", "Battery": "Battery", "KeyCard": "KeyCard", "KeypadSlotA": "Keypad",
    "KeypadSlotB": "Keypad", "GridPicture": "Picture", "PictureWall": "Wall", "HandStatue": "Statue",
}

# Pieces named after the letter or digit they show ("A", "Digit7", "...Shows3").
SHOWN = [re.compile(r"([A-Z])"), re.compile(r"Digit(\d)"), re.compile(r".*Shows([0-9A-Z])")]

BY_KEY = {key: number for number, key, *_ in NOUNS}

# The symbols that tell a set's colours apart beside the colour itself, by the colour's index.
SYMBOLS = ["●", "▲", "■", "◆", "★", "✚", "♥", "☾"]
EXIT = BY_KEY["Exit"]


def marked(o, v):
    """`o` (an art object of colour `v` of its set) showing that colour's symbol."""
    o["components"][0]["fields"]["label"] = SYMBOLS[v % len(SYMBOLS)]
    return o


def named(o, key):
    """`o` (an art object) saying the noun `key` in the player's language."""
    o["components"].append({"type": "LocalizedPlaceholder", "fields": {"textId": BY_KEY[key]}})
    return o


def noun_of(name):
    """The NOUNS key of an object's name: OBJECT_NOUNS, the whole name, or its last word; None when
    none is a noun."""
    if name in OBJECT_NOUNS:
        return OBJECT_NOUNS[name]
    if name in BY_KEY:
        return name
    words = re.findall(r"[A-Z][a-z]*", name)
    return words[-1] if words and words[-1] in BY_KEY else None


def colour_of(key):
    return PALETTE[zlib.crc32(key.encode()) % len(PALETTE)]


def item_numbers(content):
    """The item-name table: item key -> text number."""
    table = json.loads((content / ITEM_TABLE).read_text())
    return {e["localizationKey"]: int(e["localizationData"]) for e in table["localizationData"]}


def placeholder(o):
    """The placeholder sprite on `o` (its fields), or None."""
    for c in o.get("components", []):
        if c.get("type") == "SpriteRenderer" and c.get("fields", {}).get("sprite") == PLACEHOLDER:
            return c["fields"]
    return None


def labelled(o):
    return any(c.get("type") == "LocalizedPlaceholder" for c in o.get("components", [])) or \
        bool((placeholder(o) or {}).get("label"))


def components(o):
    return [c.get("type") for c in o.get("components", [])]


def name_object(art, number, key):
    """`art` (a placeholder) says the text `number`, in the room objects' style."""
    fields = placeholder(art)
    fields["shape"] = ROUNDED
    fields["color"] = colour_of(key)
    art["components"].append({"type": "LocalizedPlaceholder", "fields": {"textId": number}})


def label_tree(o, level_name, items, room_level):
    """Names the room objects under `o` (all of them when `room_level`, else the items) and marks
    its pieces, in place."""
    kinds = components(o)
    if "InteractableCollection" in kinds and (room_level or "CollectableObject" in kinds):
        arts = [a for a in [o] + o.get("children", []) if placeholder(a) is not None]
        if arts and not any(labelled(a) for a in arts):
            name = o.get("name", "")
            item = items.get(f"{level_name}_{name}") if "CollectableObject" in kinds else None
            key = noun_of(name)
            if item is not None or key is not None:
                # the object's own pictures (its states), else its first: the rest are its parts
                arts = [a for a in arts if a.get("name") == name] or arts[:1]
                for a in arts:
                    name_object(a, item if item is not None else BY_KEY[key], key or name)
    fields = placeholder(o)
    if fields is not None and not labelled(o):
        for pattern in SHOWN:
            m = pattern.fullmatch(o.get("name", ""))
            if m:
                fields["label"] = m.group(1)
                break
    for child in o.get("children", []):
        label_tree(child, level_name, items, room_level)


def label_rooms(content, rooms, tables):
    """Labels the placeholders of every package of `rooms` under `content` (rewriting only those
    that change), the item names read from the item-name table under `tables`."""
    items = item_numbers(tables)
    for room in rooms:
        for kind in PACKAGES:
            path = content / "rooms" / room.lower() / f"{kind}.json"
            if not path.exists():
                continue
            text = path.read_text()
            package = json.loads(text)
            before = json.dumps(package)
            label_tree(package, f"Room {room}", items, kind == "InteractableAssets")
            if json.dumps(package) != before:  # in the file's own layout
                plain = text == json.dumps(json.loads(text), indent=2) + "\n"
                path.write_text((json.dumps(package, indent=2) if plain else dumps(package)) + "\n")


def seeds():
    """The files the names rewrite in place, relative to content/."""
    return [f"localization/{language}.xml" for language in LANGUAGES]


def write_names(content):
    """The nouns' lines in the language files under `content`."""
    for number, key, *texts in NOUNS:
        if number not in NUMBERS or len(texts) != len(LANGUAGES):
            sys.exit(f"art.py: noun {key} needs a number in {NUMBERS.start}..{NUMBERS.stop - 1} and "
                     f"{len(LANGUAGES)} texts")
    for k, language in enumerate(LANGUAGES):
        path = content / "localization" / f"{language}.xml"
        lines = [f'<line size="1.0" id="{number}">{escape(texts[k])}</line>' for number, _, *texts in NOUNS]
        path.write_bytes(rewrite_lines(path.read_bytes().decode("utf-8"), lines, NUMBERS).encode("utf-8"))
