#!/usr/bin/env python3
"""Writes the girl-and-cat dialogue and the onboarding steps into the start scene.

    tools/generate_story_script_scenes.py [--content content]

Writes the story scripts content/story/<Language>.txt (tools/story_script_lines.py),
content/scenes/ui/DodCatStoryDialog.json (the tutorial dialog's dialogue, with
the story script reader on its root), content/scenes/ui/OnBoardingSteps.json
(the steps overlay over the game screen, hidden) and the aquarium's
placeholder skeleton; adds their include lines, the UI manager's reference to
the overlay and their catalogue entries when missing. Texts 4700-4799, in
every language table. Placeholder art only. Rerunnable: its own files are
replaced whole and nothing else changes on a second run.
"""

import argparse
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_download_dialogs import CANVAS, CREAM, button, call, dialog, rect, write  # noqa: E402
import story_script_lines  # noqa: E402

LANGUAGES = list(story_script_lines.TEXTS)
DIALOG = "DodCatStoryDialog"
OVERLAY = "OnBoardingSteps"
GAME_CANVAS = "UI/GameCanvas"

# text id -> English, German, Turkish, Russian, Japanese, Chinese, Arabic
TEXTS = {
    4700: ["Next", "Weiter", "İleri", "Далее", "次へ", "继续", "التالي", "Suivant", "Siguiente", "Avanti", "Próximo", "다음", "Dalej", "Volgende", "Далі", "Další", "Nästa", "Næste", "Neste", "Următorul", "Következő", "Berikutnya", "Ďalej", "Dalje"],
    4701: ["Skip", "Überspringen", "Geç", "Пропустить", "スキップ", "跳过", "تخطي", "Passer", "Saltar", "Salta", "Pular", "건너뛰기", "Pomiń", "Overslaan", "Пропустити", "Přeskočit", "Hoppa över", "Spring over", "Hopp over", "Sari", "Átugrás", "Lewati", "Preskočiť", "Preskoči"],
    4710: ["Open your eyes...", "Öffne die Augen ...", "Gözlerini aç...", "Открой глаза...", "目を開けて…",
           "睁开眼睛……", "افتح عينيك...", "Ouvre les yeux...", "Abre los ojos...", "Apri gli occhi...", "Abra os olhos...", "눈을 떠...", "Otwórz oczy...", "Doe je ogen open...", "Розплющ очі...", "Otevři oči...", "Öppna ögonen...", "Åbn øjnene...", "Åpne øynene...", "Deschide ochii...", "Nyisd ki a szemed...", "Buka matamu...", "Otvor oči...", "Otvori oči..."],
    4711: ["Tap anything that looks odd to take a closer look.",
           "Tippe auf alles, was seltsam aussieht, um es genauer anzusehen.",
           "Tuhaf görünen her şeye dokunarak yakından bak.",
           "Нажми на всё, что выглядит странно, чтобы рассмотреть поближе.",
           "気になるものをタップすると、近くで見られるよ。", "点一下看起来奇怪的东西，就能凑近看看。",
           "المس أي شيء يبدو غريبًا لتنظر إليه عن قرب.", "Touche tout ce qui semble étrange pour regarder de plus près.", "Toca todo lo que parezca raro para verlo de cerca.", "Tocca tutto ciò che sembra strano per guardarlo da vicino.", "Toque em tudo que parecer estranho para ver de perto.", "이상해 보이는 것을 탭하면 가까이서 볼 수 있어요.", "Dotknij wszystkiego, co wygląda dziwnie, by przyjrzeć się z bliska.", "Tik op alles wat vreemd lijkt om het van dichtbij te bekijken.", "Торкнися всього, що здається дивним, щоб роздивитися ближче.", "Klepni na všechno, co vypadá divně, a prohlédni si to zblízka.", "Tryck på allt som ser konstigt ut för att titta närmare.", "Tryk på alt, der ser mærkeligt ud, for at se nærmere.", "Trykk på alt som ser rart ut, for å se nærmere.", "Atinge tot ce pare ciudat ca să privești mai de aproape.", "Koppints mindenre, ami furcsának tűnik, hogy közelebbről megnézd.", "Ketuk apa saja yang tampak aneh untuk melihat lebih dekat.", "Ťukni na všetko, čo vyzerá divne, a prezri si to zblízka.", "Dodirni sve što izgleda čudno da pogledaš izbliza."],
    4712: ["What you pick up goes into the bag on the right.", "Was du aufhebst, kommt rechts in die Tasche.",
           "Aldığın şeyler sağdaki çantaya gider.", "Всё, что ты подбираешь, попадает в сумку справа.",
           "拾ったものは右のかばんに入るよ。", "捡到的东西会放进右边的包里。", "ما تلتقطه يذهب إلى الحقيبة على اليمين.", "Ce que tu ramasses va dans le sac à droite.", "Lo que recoges va a la bolsa de la derecha.", "Ciò che raccogli va nella borsa a destra.", "O que você pega vai para a bolsa à direita.", "주운 것은 오른쪽 가방에 들어가요.", "To, co podniesiesz, trafia do torby po prawej.", "Wat je oppakt gaat in de tas rechts.", "Те, що ти підбираєш, потрапляє до сумки праворуч.", "Co sebereš, jde do tašky vpravo.", "Det du plockar upp hamnar i väskan till höger.", "Det, du samler op, havner i tasken til højre.", "Det du plukker opp, havner i vesken til høyre.", "Ce culegi ajunge în geanta din dreapta.", "Amit felveszel, a jobb oldali táskába kerül.", "Barang yang kamu ambil masuk ke tas di kanan.", "Čo zoberieš, ide do tašky vpravo.", "Ono što pokupiš ide u torbu desno."],
    4713: ["Drag a thing from the bag onto the room to use it.",
           "Ziehe etwas aus der Tasche in den Raum, um es zu benutzen.",
           "Kullanmak için çantadan bir şeyi odaya sürükle.",
           "Перетащи предмет из сумки в комнату, чтобы использовать его.",
           "かばんから部屋へドラッグすると、アイテムを使えるよ。", "把包里的东西拖到房间里就能使用它。",
           "اسحب شيئًا من الحقيبة إلى الغرفة لتستخدمه.", "Fais glisser un objet du sac dans la pièce pour l'utiliser.", "Arrastra algo de la bolsa a la sala para usarlo.", "Trascina un oggetto dalla borsa nella stanza per usarlo.", "Arraste algo da bolsa para a sala para usar.", "가방의 물건을 방으로 끌어 쓰세요.", "Przeciągnij coś z torby do pokoju, aby tego użyć.", "Sleep iets uit de tas naar de kamer om het te gebruiken.", "Перетягни предмет із сумки в кімнату, щоб використати його.", "Přetáhni věc z tašky do místnosti a použij ji.", "Dra en sak från väskan till rummet för att använda den.", "Træk en ting fra tasken ind i rummet for at bruge den.", "Dra en ting fra vesken inn i rommet for å bruke den.", "Trage un obiect din geantă în cameră ca să-l folosești.", "Húzz egy tárgyat a táskából a szobába, hogy használd.", "Seret barang dari tas ke ruangan untuk memakainya.", "Potiahni vec z tašky do miestnosti a použi ju.", "Povuci predmet iz torbe u sobu da ga upotrijebiš."],
    4714: ["Drag the wall to look around. Pinch or scroll to zoom.",
           "Ziehe an der Wand, um dich umzusehen. Mit zwei Fingern oder dem Mausrad zoomst du.",
           "Etrafa bakmak için duvarı sürükle. Yakınlaştırmak için sıkıştır ya da kaydır.",
           "Тяни стену, чтобы осмотреться. Сведи пальцы или прокрути колесо, чтобы приблизить.",
           "壁をドラッグして見回してね。ピンチかスクロールでズーム。", "拖动墙壁可以环顾四周，双指捏合或滚动可以缩放。",
           "اسحب الجدار لتنظر حولك. قرّب إصبعيك أو مرّر العجلة للتكبير.", "Fais glisser le mur pour regarder autour. Pince ou fais défiler pour zoomer.", "Arrastra la pared para mirar alrededor. Pellizca o desplaza para hacer zoom.", "Trascina la parete per guardarti intorno. Pizzica o scorri per lo zoom.", "Arraste a parede para olhar em volta. Faça pinça ou role para dar zoom.", "벽을 끌어 둘러보세요. 손가락을 모으거나 스크롤해 확대하세요.", "Przeciągnij ścianę, by się rozejrzeć. Uszczypnij lub przewiń, by przybliżyć.", "Sleep de muur om rond te kijken. Knijp of scrol om te zoomen.", "Тягни стіну, щоб роззирнутися. Зведи пальці або прокрути, щоб наблизити.", "Táhni stěnu a rozhlédni se. Sevři prsty nebo posuň kolečkem pro přiblížení.", "Dra i väggen för att se dig omkring. Nyp eller scrolla för att zooma.", "Træk i væggen for at se dig omkring. Knib eller rul for at zoome.", "Dra i veggen for å se deg rundt. Knip eller rull for å zoome.", "Trage de perete ca să te uiți în jur. Ciupește sau derulează ca să mărești.", "Húzd a falat, hogy körbenézz. Csippentsd vagy görgess a nagyításhoz.", "Seret dinding untuk melihat sekeliling. Cubit atau gulir untuk zoom.", "Ťahaj stenu a rozhliadni sa. Zovri prsty alebo posuň kolieskom pre priblíženie.", "Povuci zid da se osvrneš. Stisni prste ili pomiči kotačić za zumiranje."],
    4715: ["This aquarium hides a secret.", "Dieses Aquarium verbirgt ein Geheimnis.", "Bu akvaryum bir sır saklıyor.",
           "Этот аквариум хранит тайну.", "この水そうには秘密があるよ。", "这个鱼缸藏着一个秘密。",
           "هذا الحوض يخفي سرًا.", "Cet aquarium cache un secret.", "Este acuario esconde un secreto.", "Questo acquario nasconde un segreto.", "Este aquário esconde um segredo.", "이 수족관에는 비밀이 있어요.", "To akwarium skrywa tajemnicę.", "Dit aquarium verbergt een geheim.", "Цей акваріум ховає таємницю.", "Toto akvárium skrývá tajemství.", "Det här akvariet döljer en hemlighet.", "Dette akvarium gemmer på en hemmelighed.", "Dette akvariet skjuler en hemmelighet.", "Acest acvariu ascunde un secret.", "Ez az akvárium titkot rejt.", "Akuarium ini menyimpan rahasia.", "Toto akvárium skrýva tajomstvo.", "Ovaj akvarij skriva tajnu."],
    4716: ["Look closely: there is a key inside!", "Sieh genau hin: Da ist ein Schlüssel drin!",
           "Dikkatli bak: içinde bir anahtar var!", "Смотри внимательно: внутри ключ!", "よく見て、中に鍵がある！",
           "仔细看：里面有一把钥匙！", "انظر جيدًا: في داخله مفتاح!", "Regarde bien : il y a une clé dedans !", "Mira bien: ¡hay una llave dentro!", "Guarda bene: dentro c'è una chiave!", "Olhe bem: tem uma chave lá dentro!", "잘 보세요. 안에 열쇠가 있어요!", "Przyjrzyj się: w środku jest klucz!", "Kijk goed: er zit een sleutel in!", "Придивися: усередині ключ!", "Dívej se pozorně: uvnitř je klíč!", "Titta noga: det finns en nyckel där inne!", "Se godt efter: der er en nøgle indeni!", "Se godt etter: det er en nøkkel inni!", "Privește atent: înăuntru e o cheie!", "Nézd meg jól: egy kulcs van benne!", "Lihat baik-baik: ada kunci di dalamnya!", "Pozeraj pozorne: vnútri je kľúč!", "Pogledaj dobro: unutra je ključ!"],
    4717: ["Stuck? The hint button shows the next step.",
           "Kommst du nicht weiter? Der Hinweisknopf zeigt den nächsten Schritt.",
           "Takıldın mı? İpucu düğmesi bir sonraki adımı gösterir.",
           "Застрял? Кнопка подсказки покажет следующий шаг.", "困ったら、ヒントボタンが次の一歩を教えてくれるよ。",
           "卡住了？提示按钮会告诉你下一步。", "هل علقت؟ زر التلميح يريك الخطوة التالية.", "Bloqué ? Le bouton d'indice montre l'étape suivante.", "¿Atascado? El botón de pista muestra el siguiente paso.", "Bloccato? Il pulsante indizio mostra il passo successivo.", "Travou? O botão de dica mostra o próximo passo.", "막혔나요? 힌트 버튼이 다음 단계를 알려 줘요.", "Utknąłeś? Przycisk podpowiedzi pokazuje następny krok.", "Vast? De hintknop toont de volgende stap.", "Застряг? Кнопка підказки показує наступний крок.", "Zasekl ses? Tlačítko tipu ukáže další krok.", "Fast? Ledtrådsknappen visar nästa steg.", "Kørt fast? Ledetrådsknappen viser næste skridt.", "Står du fast? Hintknappen viser neste steg.", "Te-ai blocat? Butonul de indiciu arată pasul următor.", "Elakadtál? A tipp gomb megmutatja a következő lépést.", "Buntu? Tombol petunjuk menunjukkan langkah berikutnya.", "Zasekol si sa? Tlačidlo tipu ukáže ďalší krok.", "Zapeo si? Tipka savjeta pokazuje sljedeći korak."],
    4718: ["Good luck!", "Viel Glück!", "Bol şans!", "Удачи!", "がんばって！", "祝你好运！", "حظًا سعيدًا!", "Bonne chance !", "¡Buena suerte!", "Buona fortuna!", "Boa sorte!", "행운을 빌어요!", "Powodzenia!", "Succes!", "Удачі!", "Hodně štěstí!", "Lycka till!", "Held og lykke!", "Lykke til!", "Baftă!", "Sok sikert!", "Semoga berhasil!", "Veľa šťastia!", "Sretno!"],
    4719: ["Tap to continue", "Tippe, um fortzufahren", "Devam etmek için dokun", "Нажми, чтобы продолжить",
           "タップして続ける", "点击继续", "المس للمتابعة", "Touche pour continuer", "Toca para continuar", "Tocca per continuare", "Toque para continuar", "탭해서 계속", "Dotknij, aby kontynuować", "Tik om door te gaan", "Торкнися, щоб продовжити", "Klepni pro pokračování", "Tryck för att fortsätta", "Tryk for at fortsætte", "Trykk for å fortsette", "Atinge ca să continui", "Koppints a folytatáshoz", "Ketuk untuk lanjut", "Ťukni a pokračuj", "Dodirni za nastavak"],
}

# The expression parts of each character, with their placeholder colours.
PARTS = {
    "Cat": [("cat_calm", [0.55, 0.55, 0.6, 1]), ("cat_grin", [0.95, 0.7, 0.3, 1]),
            ("cat_wide_eyes", [0.6, 0.85, 0.95, 1])],
    "Girl": [("girl_calm", [0.9, 0.75, 0.65, 1]), ("girl_smile", [1, 0.6, 0.6, 1]),
             ("girl_worried", [0.7, 0.6, 0.85, 1])],
}


def image(name, pos, size, colour, active=True):
    node = {"name": name, "components": [rect(pos, size), {"type": "UiImage", "fields": {"color": colour,
                                                                                        "raycastTarget": False}}]}
    if not active:
        node["active"] = False
    return node


def label(name, english, text_id, pos, size, font_size=36, localized=True):
    fields = {"text": english, "fontSize": font_size, "color": CREAM, "alignment": "MiddleCenter",
              "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 14, "maxSize": font_size}
    components = [rect(pos, size), {"type": "UiText", "fields": fields}]
    components.append({"type": "LocalizeMe", "fields": {"textId": text_id}} if localized
                      else {"type": "OnlyLocalizeFont"})
    return {"name": name, "components": components}


# Each character's expression type.
EXPRESSIONS = {"Cat": "CatExpressions", "Girl": "GirlExpressions"}


def character(name, x, box):
    path = f"{box}/View/{name}"
    face = {"name": "Face", "components": [rect((0, 60), (360, 360)),
                                           {"type": EXPRESSIONS[name], "fields": {
                                               "content": {"path": f"{path}/Face/Parts"},
                                               "isLanguageDependant": False}}],
            "children": [{"name": "Parts", "components": [rect(stretch=True)], "children": [
                image(part, (0, 0), (300, 300), colour) for part, colour in PARTS[name]]}]}
    anims = {"name": "Anims", "components": [rect((0, 60), (360, 360))], "children": [
        image("Idle", (0, -170), (120, 24), [0.3, 0.3, 0.3, 1], active=False),
        image("Talk", (0, -170), (120, 24), [0.95, 0.9, 0.4, 1], active=False)]}
    speech = label("Speech", "", 0, (0, -250), (760, 150), 34, localized=False)
    speech["components"].append({"type": "SpeechBubbleWidth"})
    speech_box = {"name": "Bubble", "components": [rect((0, -250), (780, 170)), {"type": "DialogText", "fields": {
        "dialogText": {"path": f"{path}/Bubble/Speech", "component": "UiText"}}}], "children": [speech]}
    speech["components"][0] = rect((0, 0), (760, 150))
    return {"name": name, "components": [
        rect((x, 40), (800, 700)),
        {"type": "CharacterDialog", "fields": {
            "characterExpression": {"path": f"{path}/Face", "component": EXPRESSIONS[name]},
            "dialogText": {"path": f"{path}/Bubble", "component": "DialogText"},
            "spineAnims": [{"path": f"{path}/Anims/Idle"}, {"path": f"{path}/Anims/Talk"}]}}],
            "children": [face, anims, speech_box]}


def story_dialog():
    """The dialogue on the tutorial dialog. Comics open that dialog too: all
    that shows (dim, characters, buttons) is in View, shown only while a
    dialogue plays, so a comic's opening leaves nothing on screen."""
    panel = f"{CANVAS}/{DIALOG}/Frame/Panel"
    box = f"{panel}/Box"
    component = {"type": "DodCatStoryDialog", "fields": {
        "allCharacters": [{"path": f"{box}/View/Cat", "component": "CharacterDialog"},
                          {"path": f"{box}/View/Girl", "component": "CharacterDialog"}],
        "storyJson": {"path": f"{CANVAS}/{DIALOG}", "component": "StoryJson"},
        "dialogueView": {"path": f"{box}/View"}}}
    view = {"name": "View", "active": False, "components": [
        rect(stretch=True), {"type": "UiImage", "fields": {"color": [0, 0, 0, 0.25], "raycastTarget": True}}],
            "children": [
        character("Cat", -450, box), character("Girl", 450, box),
        button("Next", "Next", 4700, (700, -440), [call(panel, DIALOG, "NextButtonClicked")], test_id="DodCatNext"),
        button("Skip", "Skip", 4701, (-700, -440), [call(panel, DIALOG, "SkipButtonClicked")], test_id="DodCatSkip"),
    ]}
    tree = dialog(DIALOG, "TutorialDialog", component, [view])
    panel_node = tree["children"][0]["children"][0]
    panel_node["components"][1]["fields"] = {"color": [0, 0, 0, 0], "raycastTarget": False}
    box_node = panel_node["children"][0]
    box_node["components"] = [rect(stretch=True)]
    tree["components"].append({"type": "StoryJson", "fields": {"textAsset": "Story/"}})
    instance = tree["components"][1]["fields"]
    instance["controlEscapeButton"] = False  # the skip button ends the dialogue
    instance["playOpenSound"] = False  # comics open this dialog too; the dialogue plays its own sounds
    instance["playCloseSound"] = False
    # The comics play over the game screen while this dialog is open: their
    # next and skip controls must take the player's taps, so it leaves the
    # game screen unblocked (its own view covers the room while it talks).
    instance["blockGameplay"] = False
    return tree


def steps_overlay():
    root = f"{GAME_CANVAS}/{OVERLAY}"
    steps = [{"name": "Step1", "components": [rect(stretch=True), {"type": "UiImage", "fields": {
        "color": [0, 0, 0, 0.92], "raycastTarget": False}}], "children": [
        label("Text", TEXTS[4710][0], 4710, (0, 0), (1200, 120), 48)]}]
    for n in range(2, 10):
        text_id = 4709 + n
        steps.append({"name": f"Step{n}", "active": False, "components": [rect(stretch=True)], "children": [
            image("Panel", (0, -380), (1300, 200), [0.15, 0.13, 0.18, 0.92]),
            label("Text", TEXTS[text_id][0], text_id, (0, -360), (1200, 110), 40),
            label("Continue", TEXTS[4719][0], 4719, (0, -440), (600, 50), 26)]})
    aquarium = {"name": "Aquarium", "active": False, "components": [
        rect((0, 80), (500, 360)),
        {"type": "SkeletonAnimation", "fields": {"skeletonData": "Skeletons/Aquarium", "animationName": "Idle",
                                                 "loop": True}},
        {"type": "SkeletonGraphic", "fields": {"raycastTarget": False}}]}
    return {"name": OVERLAY, "active": False, "components": [
        rect(stretch=True),
        {"type": "UiImage", "fields": {"color": [0, 0, 0, 0.01], "raycastTarget": True}},
        {"type": "Button", "fields": {"onClickCalls": {"calls": [call(root, "OnBoardingController", "MoveToNext")]}}},
        {"type": "CorvaneTestId", "fields": {"testId": "OnBoardingTap"}},
        {"type": "OnBoardingController", "fields": {"aquariumObject": {"path": f"{root}/Aquarium"},
                                                    "aquariumSkeletonGraphic": {"path": f"{root}/Aquarium"}}}],
            "children": steps + [aquarium]}


def aquarium_skeleton():
    def key(time, y):
        return {"time": time, "x": 0, "y": y}
    return {"bones": [{"name": "root"}, {"name": "key", "parent": "root"}],
            "slots": [{"name": "tank", "bone": "root", "attachment": "tank", "color": [0.3, 0.6, 0.8, 0.8]},
                      {"name": "key", "bone": "key", "attachment": "key", "color": [0.95, 0.8, 0.3, 1]}],
            "skins": {"default": {"tank": {"tank": {"width": 460, "height": 320}},
                                  "key": {"key": {"width": 60, "height": 24}}}},
            "animations": {"Idle": {"duration": 2, "bones": {"key": {"translate": [key(0, -1), key(1, -0.9),
                                                                                   key(2, -1)]}}},
                           "Aquarium_Key_Action_2": {"duration": 1.5, "bones": {"key": {"translate": [
                               key(0, -1), key(1.5, 1.2)]}}}}}


def add_line_after(text, anchor_pattern, line, indent):
    """Adds `line` after the first line matching `anchor_pattern`, once."""
    if line in text:
        return text
    match = re.search(anchor_pattern, text, re.M)
    if not match:
        raise SystemExit(f"anchor not found: {anchor_pattern}")
    end = text.index("\n", match.end()) + 1
    return text[:end] + " " * indent + line + "\n" + text[end:]


def update_start(path):
    text = path.read_text(encoding="utf-8")
    text = add_line_after(text, r'^\s*\{ "include": "ui/NewSpecialOfferIcons.json" \},$',
                          '{ "include": "ui/OnBoardingSteps.json" },', 12)
    text = add_line_after(text, r'^\s*\{ "include": "ui/DisableStoryDialog.json" \},$',
                          '{ "include": "ui/DodCatStoryDialog.json" },', 12)
    ref = f'"onBoardingOverlay": {{ "path": "{GAME_CANVAS}/{OVERLAY}" }}'
    if ref not in text:
        anchor = '"gameplayBlocker": { "path": "UI/DialogCanvas/GameplayBlocker" }'
        if anchor not in text:
            raise SystemExit("the UI manager's gameplay blocker field is missing")
        text = text.replace(anchor, anchor + ", " + ref, 1)
    path.write_text(text, encoding="utf-8")


def update_catalogue(path):
    catalogue = json.loads(path.read_text(encoding="utf-8"))
    entries = catalogue["entries"] if isinstance(catalogue, dict) else catalogue
    have = {e["address"] for e in entries}
    wanted = [{"address": f"Story/{lang}", "file": f"story/{lang}.txt", "type": "text", "labels": ["Story"]}
              for lang in LANGUAGES]
    wanted.append({"address": "Skeletons/Aquarium", "file": "animations/Aquarium.skeleton.json", "type": "json",
                   "labels": ["Skeleton"]})
    added = [e for e in wanted if e["address"] not in have]
    if not added:
        return
    entries.extend(added)
    path.write_text(json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def update_texts(folder):
    for column, lang in enumerate(LANGUAGES):
        path = folder / f"{lang}.xml"
        text = path.read_text(encoding="utf-8")
        rows = "".join(f'<line size="1.0" id="{tid}">{values[column]}</line>\n'
                       for tid, values in TEXTS.items() if f'id="{tid}"' not in text)
        if rows:
            path.write_text(text.replace("</root>", rows + "</root>", 1), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    story = args.content / "story"
    story.mkdir(exist_ok=True)
    for lang in LANGUAGES:
        (story / f"{lang}.txt").write_text(story_script_lines.script(lang), encoding="utf-8")
    ui = args.content / "scenes" / "ui"
    write(ui / f"{DIALOG}.json", story_dialog())
    write(ui / f"{OVERLAY}.json", steps_overlay())
    write(args.content / "animations" / "Aquarium.skeleton.json", aquarium_skeleton())
    update_start(args.content / "scenes" / "Start.json")
    update_catalogue(args.content / "catalogue.json")
    update_texts(args.content / "localization")


if __name__ == "__main__":
    main()
