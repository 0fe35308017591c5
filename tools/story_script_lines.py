"""The onboarding dialogue's spoken lines in every shipped language, and the
sprite parts, animations and delays of each line (shared by all languages).
Read by tools/generate_story_script_scenes.py, which writes the story
scripts content/story/<Language>.txt from them."""

# (line title, speaker, cat parts, girl parts, animation index or None, auto-continue seconds or None)
ONBOARDING = [
    ("1", [
        ("1.1", "girl", ["cat_calm"], ["girl_worried"], 1, None),
        ("1.2", "cat", ["cat_grin"], ["girl_worried"], 0, 2),
        ("1.3", "cat", ["cat_grin"], ["girl_calm"], 1, None),
        ("1.4", "girl", ["cat_calm"], ["girl_smile"], 0, None),
        ("1.5", "cat", ["cat_wide_eyes"], ["girl_calm"], 1, None),
        ("1.6", "girl", ["cat_calm"], ["girl_smile"], 1, None),
        ("1.7", "cat", ["cat_grin"], ["girl_calm"], 0, None),
        ("1.8", "girl", ["cat_calm"], ["girl_smile"], 0, None),
    ]),
    ("2", [
        ("2.1", "girl", ["cat_wide_eyes"], ["girl_worried"], 1, None),
        ("2.2", "cat", ["cat_grin"], ["girl_calm"], 1, None),
        ("2.3", "girl", ["cat_grin"], ["girl_smile"], 0, None),
    ]),
]

TEXTS = {
    "English": [
        "Where am I? This is not my room.",
        "Meow. The door is locked. We are in here together.",
        "Tap anything that looks odd to take a closer look.",
        "What I pick up goes into my bag on the right.",
        "Drag a thing from the bag onto the room to use it.",
        "Drag the wall to look around. Pinch or scroll to zoom.",
        "Stuck? The hint button shows the next step.",
        "The back button closes a close-up.",
        "Look, an envelope! Someone left us clues.",
        "Collect every clue and the story comes together.",
        "Then let's find the way out.",
    ],
    "German": [
        "Wo bin ich? Das ist nicht mein Zimmer.",
        "Miau. Die Tür ist verschlossen. Wir sitzen hier zusammen fest.",
        "Tippe auf alles, was seltsam aussieht, um es genauer anzusehen.",
        "Was ich aufhebe, kommt rechts in meine Tasche.",
        "Ziehe etwas aus der Tasche in den Raum, um es zu benutzen.",
        "Ziehe an der Wand, um dich umzusehen. Mit zwei Fingern oder dem Mausrad zoomst du.",
        "Kommst du nicht weiter? Der Hinweisknopf zeigt den nächsten Schritt.",
        "Die Zurück-Taste schließt eine Nahansicht.",
        "Sieh mal, ein Umschlag! Jemand hat uns Hinweise hinterlassen.",
        "Sammle alle Hinweise, dann fügt sich die Geschichte zusammen.",
        "Dann lass uns den Weg hinaus finden.",
    ],
    "Turkish": [
        "Neredeyim? Burası benim odam değil.",
        "Miyav. Kapı kilitli. Burada birlikte mahsur kaldık.",
        "Tuhaf görünen her şeye dokunarak yakından bak.",
        "Aldığım şeyler sağdaki çantama gider.",
        "Kullanmak için çantadan bir şeyi odaya sürükle.",
        "Etrafa bakmak için duvarı sürükle. Yakınlaştırmak için iki parmakla sıkıştır ya da kaydır.",
        "Takıldın mı? İpucu düğmesi bir sonraki adımı gösterir.",
        "Geri düğmesi yakın görünümü kapatır.",
        "Bak, bir zarf! Biri bize ipuçları bırakmış.",
        "Bütün ipuçlarını topla, hikâye bir araya gelsin.",
        "O zaman çıkış yolunu bulalım.",
    ],
    "Russian": [
        "Где я? Это не моя комната.",
        "Мяу. Дверь заперта. Мы здесь вдвоём.",
        "Нажми на всё, что выглядит странно, чтобы рассмотреть поближе.",
        "Всё, что я подбираю, попадает в мою сумку справа.",
        "Перетащи предмет из сумки в комнату, чтобы использовать его.",
        "Тяни стену, чтобы осмотреться. Сведи пальцы или прокрути колесо, чтобы приблизить.",
        "Застрял? Кнопка подсказки покажет следующий шаг.",
        "Кнопка «назад» закрывает крупный план.",
        "Смотри, конверт! Кто-то оставил нам подсказки.",
        "Собери все подсказки, и история сложится.",
        "Тогда давай найдём выход.",
    ],
    "Japanese": [
        "ここはどこ？わたしの部屋じゃない。",
        "ニャー。ドアには鍵がかかってる。ふたりで閉じこめられたね。",
        "気になるものをタップすると、近くで見られるよ。",
        "拾ったものは右のかばんに入るの。",
        "かばんから部屋へドラッグすると、アイテムを使えるよ。",
        "壁をドラッグして見回してね。ピンチかスクロールでズーム。",
        "困ったら、ヒントボタンが次の一歩を教えてくれるよ。",
        "戻るボタンで拡大画面を閉じられるよ。",
        "見て、封筒！だれかが手がかりを残していったんだ。",
        "手がかりを全部集めると、物語がつながるよ。",
        "じゃあ、出口をさがそう。",
    ],
    "Chinese": [
        "我在哪儿？这不是我的房间。",
        "喵。门锁上了，我们被一起关在这里。",
        "点一下看起来奇怪的东西，就能凑近看看。",
        "我捡到的东西会放进右边的包里。",
        "把包里的东西拖到房间里就能使用它。",
        "拖动墙壁可以环顾四周，双指捏合或滚动可以缩放。",
        "卡住了？提示按钮会告诉你下一步。",
        "返回键可以关闭特写画面。",
        "看，一个信封！有人给我们留下了线索。",
        "收集所有线索，故事就会完整起来。",
        "那我们去找出口吧。",
    ],
    "Arabic": [
        "أين أنا؟ هذه ليست غرفتي.",
        "مياو. الباب مقفل. نحن هنا معًا.",
        "المس أي شيء يبدو غريبًا لتنظر إليه عن قرب.",
        "ما ألتقطه يذهب إلى حقيبتي على اليمين.",
        "اسحب شيئًا من الحقيبة إلى الغرفة لتستخدمه.",
        "اسحب الجدار لتنظر حولك. قرّب إصبعيك أو مرّر العجلة للتكبير.",
        "هل علقت؟ زر التلميح يريك الخطوة التالية.",
        "زر الرجوع يغلق المنظر القريب.",
        "انظر، ظرف! أحدهم ترك لنا أدلة.",
        "اجمع كل الأدلة فتكتمل القصة.",
        "إذن لنجد طريق الخروج.",
    ],
    "French": [
        "Où suis-je ? Ce n'est pas ma chambre.",
        "Miaou. La porte est fermée. Nous sommes coincés ici ensemble.",
        "Touche tout ce qui semble étrange pour regarder de plus près.",
        "Ce que je ramasse va dans mon sac, à droite.",
        "Fais glisser un objet du sac dans la pièce pour l'utiliser.",
        "Fais glisser le mur pour regarder autour. Pince ou fais défiler pour zoomer.",
        "Bloqué ? Le bouton d'indice montre l'étape suivante.",
        "Le bouton retour ferme une vue rapprochée.",
        "Regarde, une enveloppe ! Quelqu'un nous a laissé des indices.",
        "Rassemble tous les indices et l'histoire prendra forme.",
        "Alors trouvons la sortie.",
    ],
    "Spanish": [
        "¿Dónde estoy? Esta no es mi habitación.",
        "Miau. La puerta está cerrada. Estamos aquí encerrados juntos.",
        "Toca todo lo que parezca raro para verlo de cerca.",
        "Lo que recojo va a mi bolsa, a la derecha.",
        "Arrastra algo de la bolsa a la sala para usarlo.",
        "Arrastra la pared para mirar alrededor. Pellizca o desplaza para hacer zoom.",
        "¿Atascada? El botón de pista muestra el siguiente paso.",
        "El botón de volver cierra una vista de cerca.",
        "¡Mira, un sobre! Alguien nos ha dejado pistas.",
        "Reúne todas las pistas y la historia cobrará sentido.",
        "Entonces busquemos la salida.",
    ],
    "Italian": [
        "Dove sono? Questa non è la mia stanza.",
        "Miao. La porta è chiusa. Siamo bloccati qui insieme.",
        "Tocca tutto ciò che sembra strano per guardarlo da vicino.",
        "Ciò che raccolgo va nella mia borsa, a destra.",
        "Trascina un oggetto dalla borsa nella stanza per usarlo.",
        "Trascina la parete per guardarti intorno. Pizzica o scorri per lo zoom.",
        "Bloccata? Il pulsante indizio mostra il passo successivo.",
        "Il tasto indietro chiude una vista ravvicinata.",
        "Guarda, una busta! Qualcuno ci ha lasciato degli indizi.",
        "Raccogli tutti gli indizi e la storia prenderà forma.",
        "Allora troviamo la via d'uscita.",
    ],
    "Portuguese": [
        "Onde estou? Este não é o meu quarto.",
        "Miau. A porta está trancada. Estamos presos aqui juntos.",
        "Toque em tudo que parecer estranho para ver de perto.",
        "O que eu pego vai para a minha bolsa, à direita.",
        "Arraste algo da bolsa para a sala para usar.",
        "Arraste a parede para olhar em volta. Faça pinça ou role para dar zoom.",
        "Travou? O botão de dica mostra o próximo passo.",
        "O botão voltar fecha uma visão de perto.",
        "Olha, um envelope! Alguém deixou pistas para nós.",
        "Reúna todas as pistas e a história vai se revelar.",
        "Então vamos achar a saída.",
    ],
    "Korean": [
        "여기가 어디지? 내 방이 아니야.",
        "야옹. 문이 잠겼어. 우리 둘 다 여기 갇혔네.",
        "이상해 보이는 것을 탭하면 가까이서 볼 수 있어.",
        "내가 주운 건 오른쪽 가방에 들어가.",
        "가방의 물건을 방으로 끌어서 써 봐.",
        "벽을 끌어 둘러봐. 손가락을 모으거나 스크롤하면 확대돼.",
        "막혔어? 힌트 버튼이 다음 단계를 알려 줘.",
        "뒤로 버튼을 누르면 확대 화면이 닫혀.",
        "봐, 봉투야! 누군가 우리에게 단서를 남겼어.",
        "단서를 모두 모으면 이야기가 맞춰질 거야.",
        "그럼 나갈 길을 찾아보자.",
    ],
    "Polish": [
        "Gdzie ja jestem? To nie jest mój pokój.",
        "Miau. Drzwi są zamknięte. Utknęliśmy tu razem.",
        "Dotknij wszystkiego, co wygląda dziwnie, by przyjrzeć się z bliska.",
        "To, co podniosę, trafia do mojej torby po prawej.",
        "Przeciągnij coś z torby do pokoju, aby tego użyć.",
        "Przeciągnij ścianę, by się rozejrzeć. Uszczypnij lub przewiń, by przybliżyć.",
        "Utknęłaś? Przycisk podpowiedzi pokazuje następny krok.",
        "Przycisk wstecz zamyka zbliżenie.",
        "Patrz, koperta! Ktoś zostawił nam wskazówki.",
        "Zbierz wszystkie wskazówki, a historia się ułoży.",
        "To poszukajmy wyjścia.",
    ],
    "Dutch": [
        "Waar ben ik? Dit is mijn kamer niet.",
        "Miauw. De deur zit op slot. We zitten hier samen vast.",
        "Tik op alles wat vreemd lijkt om het van dichtbij te bekijken.",
        "Wat ik oppak, gaat in mijn tas aan de rechterkant.",
        "Sleep iets uit de tas naar de kamer om het te gebruiken.",
        "Sleep de muur om rond te kijken. Knijp of scrol om te zoomen.",
        "Vast? De hintknop toont de volgende stap.",
        "De terugknop sluit een close-up.",
        "Kijk, een envelop! Iemand heeft ons aanwijzingen achtergelaten.",
        "Verzamel alle aanwijzingen en het verhaal valt op zijn plek.",
        "Laten we dan de uitweg zoeken.",
    ],
    "Ukrainian": [
        "Де я? Це не моя кімната.",
        "Няв. Двері замкнені. Ми тут застрягли разом.",
        "Торкнися всього, що здається дивним, щоб роздивитися ближче.",
        "Те, що я підбираю, потрапляє до моєї сумки праворуч.",
        "Перетягни предмет із сумки в кімнату, щоб використати його.",
        "Тягни стіну, щоб роззирнутися. Зведи пальці або прокрути, щоб наблизити.",
        "Застрягла? Кнопка підказки показує наступний крок.",
        "Кнопка «назад» закриває наближений вигляд.",
        "Дивись, конверт! Хтось залишив нам підказки.",
        "Збери всі підказки, і історія складеться.",
        "Тоді шукаймо вихід.",
    ],
}


def script(language):
    """The story script of one language."""
    texts = iter(TEXTS[language])
    out = ["# The girl-and-cat dialogues, " + language + ". Written by tools/generate_story_script_scenes.py.",
           "— Onboarding"]
    for title, lines in ONBOARDING:
        out.append("—— *" + title + "*")
        for line, speaker, cat, girl, anim, delay in lines:
            out.append("——— " + line)
            out.append("———— cat_delovi")
            out += ["————— " + p for p in cat]
            out.append("———— devojcica_delovi")
            out += ["————— " + p for p in girl]
            out.append(speaker + ": " + next(texts))
            if anim is not None:
                out.append("spine: " + str(anim))
            if delay is not None:
                out.append("continue: " + str(delay))
    return "\n".join(out) + "\n"
