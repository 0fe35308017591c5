#!/usr/bin/env python3
"""Writes the live event's small dialogs and its menu button, with placeholder art.

    tools/generate_live_event_dialogs.py [--content content]

Writes content/scenes/ui/LiveOpsEnteranceDialog.json (47),
LiveOpsEnteranceBackupDialog.json (50), LiveOpsPreStartDialog.json (46) and
LiveOpsRewardDialog.json (49), each opened by its dialog id, and
ToastOverlay.json (the game's own toast, on a canvas above the others).
Texts carry their text ids (5300-5319, written into every language of
content/localization). The main menu (content/scenes/ui/MainMenu.json) gets
the event button "LiveOpsButton" under "LiveOpsButtonRoot", and
content/scenes/Start.json includes the new scenes; only those objects and
lines change. Rerunnable: the files are replaced whole.
"""

import argparse
import json
import pathlib
import re

from generate_pack_dialogs import GOLD, LIGHT, box, button, call, dialog, label, rect, ref
from scene_edit import write_language_texts

# text id: the text in each language of scene_edit.LANGUAGES (5313 is the leaderboard's title)
TEXTS = {
    5300: ("Live event",
           "Live-Event",
           "Canlı etkinlik",
           "Онлайн-событие",
           "ライブイベント",
           "限时活动",
           "حدث مباشر", "Événement en direct", "Evento en directo", "Evento dal vivo", "Evento ao vivo", "라이브 이벤트", "Wydarzenie na żywo", "Live-evenement", "Живий івент", "Živá událost", "Liveevent", "Live-event", "Live-event", "Eveniment live", "Élő esemény", "Event langsung", "Živá udalosť", "Događaj uživo"),
    5301: ("Join the event, finish levels and climb the leaderboard to win prizes!",
           "Mach beim Event mit, löse Level und steig in der Rangliste auf, um Preise zu gewinnen!",
           "Etkinliğe katıl, bölümleri bitir ve ödüller kazanmak için sıralamada yüksel!",
           "Участвуйте в событии, проходите уровни и поднимайтесь в таблице лидеров, чтобы выиграть призы!",
           "イベントに参加して、レベルをクリアし、ランキングを上がって賞品をゲットしよう！",
           "参加活动，完成关卡，攀升排行榜赢取奖品！",
           "انضم إلى الحدث، وأكمل المستويات، وتسلّق لوحة المتصدرين لتفوز بالجوائز!", "Rejoins l'événement, termine des niveaux et grimpe au classement pour gagner des prix !", "¡Únete al evento, supera niveles y sube en la clasificación para ganar premios!", "Partecipa all'evento, completa livelli e scala la classifica per vincere premi!", "Participe do evento, conclua níveis e suba no ranking para ganhar prêmios!", "이벤트에 참여해 레벨을 깨고 순위표를 올라 상품을 받으세요!", "Dołącz do wydarzenia, kończ poziomy i wspinaj się w rankingu, by wygrać nagrody!", "Doe mee aan het evenement, haal levels en klim in het klassement om prijzen te winnen!", "Долучайся до івенту, проходь рівні й піднімайся в рейтингу, щоб вигравати призи!", "Zapoj se do události, dokončuj úrovně a stoupej v žebříčku pro ceny!", "Gå med i eventet, klara nivåer och klättra på topplistan för att vinna priser!", "Deltag i eventet, klar niveauer og klatr på ranglisten for at vinde præmier!", "Bli med i eventet, klar nivåer og klatre på rankinglisten for å vinne premier!", "Intră în eveniment, termină niveluri și urcă în clasament ca să câștigi premii!", "Csatlakozz az eseményhez, teljesíts szinteket, és mássz fel a ranglistán díjakért!", "Ikuti event, selesaikan level, dan naiki papan peringkat untuk memenangkan hadiah!", "Zapoj sa do udalosti, dokončuj úrovne a stúpaj v rebríčku za cenami!", "Pridruži se događaju, rješavaj razine i penji se na ljestvici za nagrade!"),
    5302: ("Join",
           "Mitmachen",
           "Katıl",
           "Участвовать",
           "参加する",
           "参加",
           "انضم", "Rejoindre", "Unirse", "Partecipa", "Participar", "참여", "Dołącz", "Meedoen", "Долучитися", "Zapojit se", "Gå med", "Deltag", "Bli med", "Participă", "Csatlakozom", "Ikuti", "Zapojiť sa", "Pridruži se"),
    5303: ("Later",
           "Später",
           "Sonra",
           "Позже",
           "あとで",
           "稍后",
           "لاحقًا", "Plus tard", "Más tarde", "Più tardi", "Depois", "나중에", "Później", "Later", "Пізніше", "Později", "Senare", "Senere", "Senere", "Mai târziu", "Később", "Nanti", "Neskôr", "Kasnije"),
    5304: ("Are you sure?",
           "Bist du sicher?",
           "Emin misin?",
           "Вы уверены?",
           "本当によろしいですか？",
           "确定吗？",
           "هل أنت متأكد؟", "Tu es sûr ?", "¿Seguro?", "Sei sicuro?", "Tem certeza?", "정말인가요?", "Na pewno?", "Weet je het zeker?", "Ти впевнений?", "Opravdu?", "Är du säker?", "Er du sikker?", "Er du sikker?", "Ești sigur?", "Biztos vagy benne?", "Yakin?", "Naozaj?", "Jesi li siguran?"),
    5305: ("The prizes are waiting for you. Join the event now?",
           "Die Preise warten auf dich. Jetzt beim Event mitmachen?",
           "Ödüller seni bekliyor. Etkinliğe şimdi katılmak ister misin?",
           "Призы ждут вас. Присоединиться к событию сейчас?",
           "賞品があなたを待っています。今すぐイベントに参加しますか？",
           "奖品正在等着你。现在就参加活动吗？",
           "الجوائز بانتظارك. هل تنضم إلى الحدث الآن؟", "Les prix t'attendent. Rejoindre l'événement maintenant ?", "Los premios te esperan. ¿Unirte al evento ahora?", "I premi ti aspettano. Partecipare all'evento ora?", "Os prêmios estão esperando. Participar do evento agora?", "상품이 기다리고 있어요. 지금 이벤트에 참여할까요?", "Nagrody czekają. Dołączyć teraz do wydarzenia?", "De prijzen wachten op je. Nu meedoen aan het evenement?", "Призи чекають на тебе. Долучитися до івенту зараз?", "Ceny na tebe čekají. Zapojit se hned?", "Priserna väntar på dig. Gå med i eventet nu?", "Præmierne venter på dig. Deltag i eventet nu?", "Premiene venter på deg. Bli med i eventet nå?", "Premiile te așteaptă. Intri acum în eveniment?", "A díjak rád várnak. Csatlakozol most az eseményhez?", "Hadiah menunggumu. Ikuti event sekarang?", "Ceny na teba čakajú. Zapojiť sa hneď?", "Nagrade te čekaju. Pridružiti se događaju sada?"),
    5306: ("No, thanks",
           "Nein, danke",
           "Hayır, teşekkürler",
           "Нет, спасибо",
           "いいえ、結構です",
           "不用了，谢谢",
           "لا، شكرًا", "Non, merci", "No, gracias", "No, grazie", "Não, obrigado", "괜찮아요", "Nie, dziękuję", "Nee, bedankt", "Ні, дякую", "Ne, díky", "Nej tack", "Nej tak", "Nei takk", "Nu, mulțumesc", "Köszönöm, nem", "Tidak, terima kasih", "Nie, vďaka", "Ne, hvala"),
    5307: ("Reach level [level] to join the live event and win these prizes!",
           "Erreiche Level [level], um beim Live-Event mitzumachen und diese Preise zu gewinnen!",
           "Canlı etkinliğe katılmak ve bu ödülleri kazanmak için [level]. seviyeye ulaş!",
           "Достигните уровня [level], чтобы участвовать в событии и выиграть эти призы!",
           "レベル[level]に到達すると、ライブイベントに参加してこれらの賞品を獲得できます！",
           "达到第[level]关即可参加限时活动，赢取这些奖品！",
           "صِل إلى المستوى [level] لتنضم إلى الحدث المباشر وتفوز بهذه الجوائز!", "Atteins le niveau [level] pour rejoindre l'événement et gagner ces prix !", "¡Llega al nivel [level] para unirte al evento y ganar estos premios!", "Raggiungi il livello [level] per partecipare all'evento e vincere questi premi!", "Chegue ao nível [level] para participar do evento e ganhar estes prêmios!", "레벨 [level]에 도달하면 라이브 이벤트에 참여해 이 상품을 받을 수 있어요!", "Osiągnij poziom [level], aby dołączyć do wydarzenia i wygrać te nagrody!", "Haal level [level] om mee te doen aan het live-evenement en deze prijzen te winnen!", "Досягни рівня [level], щоб долучитися до івенту й виграти ці призи!", "Dosáhni úrovně [level] a zapoj se do události o tyto ceny!", "Nå nivå [level] för att gå med i liveeventet och vinna de här priserna!", "Nå niveau [level] for at deltage i live-eventet og vinde disse præmier!", "Nå nivå [level] for å bli med i live-eventet og vinne disse premiene!", "Ajungi la nivelul [level] ca să intri în eveniment și să câștigi aceste premii!", "Érd el a(z) [level]. szintet, hogy csatlakozz az élő eseményhez, és megnyerd ezeket a díjakat!", "Capai level [level] untuk ikut event langsung dan memenangkan hadiah ini!", "Dosiahni úroveň [level] a zapoj sa do udalosti o tieto ceny!", "Dosegni razinu [level] da se pridružiš događaju i osvojiš ove nagrade!"),
    5308: ("Your prize",
           "Dein Preis",
           "Ödülün",
           "Ваш приз",
           "あなたの賞品",
           "你的奖品",
           "جائزتك", "Ton prix", "Tu premio", "Il tuo premio", "Seu prêmio", "상품", "Twoja nagroda", "Je prijs", "Твій приз", "Tvoje cena", "Ditt pris", "Din præmie", "Premien din", "Premiul tău", "A díjad", "Hadiahmu", "Tvoja cena", "Tvoja nagrada"),
    5309: ("Collect",
           "Einsammeln",
           "Topla",
           "Забрать",
           "受け取る",
           "领取",
           "استلام", "Récupérer", "Recoger", "Ritira", "Coletar", "받기", "Odbierz", "Ophalen", "Забрати", "Vyzvednout", "Hämta", "Hent", "Hent", "Colectează", "Átvétel", "Ambil", "Vyzdvihnúť", "Preuzmi"),
    5310: ("Event",
           "Event",
           "Etkinlik",
           "Событие",
           "イベント",
           "活动",
           "الحدث", "Événement", "Evento", "Evento", "Evento", "이벤트", "Wydarzenie", "Evenement", "Івент", "Událost", "Event", "Event", "Event", "Eveniment", "Esemény", "Event", "Udalosť", "Događaj"),
    5311: ("Collect!",
           "Abholen!",
           "Topla!",
           "Забрать!",
           "受け取る！",
           "领取！",
           "استلم!", "Récupère !", "¡Recoge!", "Ritira!", "Colete!", "받기!", "Odbierz!", "Ophalen!", "Забрати!", "Vyzvedni!", "Hämta!", "Hent!", "Hent!", "Colectează!", "Átvétel!", "Ambil!", "Vyzdvihni!", "Preuzmi!"),
    5312: ("Top prizes",
           "Hauptpreise",
           "Büyük ödüller",
           "Главные призы",
           "上位の賞品",
           "头等奖品",
           "أكبر الجوائز", "Meilleurs prix", "Grandes premios", "Premi migliori", "Grandes prêmios", "최고 상품", "Główne nagrody", "Topprijzen", "Головні призи", "Hlavní ceny", "Toppriser", "Toppræmier", "Topppremier", "Premii mari", "Fődíjak", "Hadiah utama", "Hlavné ceny", "Glavne nagrade"),
    5313: ("Leaderboard",
           "Rangliste",
           "Sıralama",
           "Таблица лидеров",
           "ランキング",
           "排行榜",
           "لوحة المتصدرين", "Classement", "Clasificación", "Classifica", "Ranking", "순위표", "Ranking", "Klassement", "Рейтинг", "Žebříček", "Topplista", "Rangliste", "Rangering", "Clasament", "Ranglista", "Papan peringkat", "Rebríček", "Ljestvica"),
}

COIN, HINT, SKIP = GOLD, [0.6, 0.8, 0.98, 1], [0.7, 0.95, 0.6, 1]
PANEL = [0.3, 0.26, 0.32, 1]


def text(tid):
    return TEXTS[tid][0]


def named(node, name):
    node["name"] = name
    return node


def entrance():
    name, c = "LiveOpsEnteranceDialog", "LiveOpsEnteranceDialog"
    content = [label("Title", 0, 240, 800, 70, text(5300), 48, 5300),
               box("Trophy", 0, 90, 160, 160, GOLD),
               label("Text", 0, -50, 860, 120, text(5301), 34, 5301),
               named(button("Join", -150, -220, 260, 80, call(name, c, "OptInLiveOpsEvent"), 5302, text(5302),
                            "LiveOpsJoinButton"), "LiveOpsJoinButton"),
               named(button("Close", 150, -220, 260, 80, call(name, c, "CloseButton"), 5303, text(5303),
                            "LiveOpsEntranceClose"), "CloseButton")]
    return dialog(name, "LiveOpsEnteranceDialog", c, {}, content, escape=False)


def backup():
    name, c = "LiveOpsEnteranceBackupDialog", "LiveOpsEnteranceBackupDialog"
    content = [label("Title", 0, 240, 800, 70, text(5304), 48, 5304),
               label("Text", 0, 40, 860, 140, text(5305), 34, 5305),
               named(button("Join", -150, -220, 260, 80, call(name, c, "OptInLiveOpsEvent"), 5302, text(5302),
                            "LiveOpsBackupJoinButton"), "LiveOpsBackupJoinButton"),
               named(button("Close", 150, -220, 260, 80, call(name, c, "CloseButton"), 5306, text(5306),
                            "LiveOpsBackupClose"), "CloseButton")]
    # The dialog binds the back button itself.
    return dialog(name, "LiveOpsEnteranceBackupDialog", c, {}, content, escape=False)


def prize(n, x, color):
    return box(n, x, -25, 160, 100, PANEL, [box("Icon", 0, 0, 60, 60, color)])


def prestart():
    name, c = "LiveOpsPreStartDialog", "LiveOpsPreStartDialog"
    content_text = label("ContentText", 0, -90, 860, 120, text(5307), 34, 5307)
    content_text["components"][-1]["fields"]["replaceTexts"] = [{"code": "[level]", "replaceText": ""}]
    content = [label("Title", 0, 240, 800, 70, text(5300), 48, 5300),
               box("RewardPanel", 0, 70, 600, 180, [0.25, 0.22, 0.27, 1], [
                   label("Caption", 0, 62, 560, 40, text(5312), 26, 5312),
                   prize("Coins", -180, COIN), prize("Hints", 0, HINT), prize("Skips", 180, SKIP)]),
               content_text,
               named(button("Close", 0, -230, 260, 80, call(name, c, "CloseButton"), 12, "Close", "LiveOpsPreStartClose"),
                     "CloseButton")]
    fields = {"contentText": ref("ContentText", "UiText"), "contentTextId": 5307}
    return dialog(name, "LiveOpsPreStartDialog", c, fields, content, escape=False)


def reward():
    name, c = "LiveOpsRewardDialog", "LiveOpsRewardDialog"

    def part(n, x, color):
        return box(n, x, 40, 200, 200, PANEL, [box("Icon", 0, 30, 100, 100, color), label("Amount", 0, -60, 180, 50, "", 36)])
    content = [label("Title", 0, 240, 800, 70, text(5308), 48, 5308),
               part("Coins", -240, COIN), part("Hints", 0, HINT), part("Skips", 240, SKIP),
               named(button("Collect", 0, -220, 300, 80, call(name, c, "CloseButton"), 5309, text(5309), "LiveOpsRewardCollect"),
                     "CloseButton")]
    fields = {"parts": [ref("Coins"), ref("Hints"), ref("Skips")],
              "rewardTexts": [ref("Coins/Amount", "UiText"), ref("Hints/Amount", "UiText"), ref("Skips/Amount", "UiText")]}
    return dialog(name, "LiveOpsRewardDialog", c, fields, content)


def toast():
    """A canvas above the loading screen with the toast's panel, hidden until a toast comes."""
    base = "UI/ToastCanvas/Toast"
    panel = box("Panel", 0, -380, 1100, 110, [0.1, 0.1, 0.12, 0.92], [label("Text", 0, 0, 1060, 90, "", 32, 0, LIGHT)])
    panel["active"] = False
    panel["components"][0]["fields"].update({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]})
    return {"name": "ToastCanvas", "components": [
        rect(full=True),
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 200}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
                                            "matchWidthOrHeight": 0.5}}],
        "children": [{"name": "Toast", "components": [rect(full=True), {"type": "ToastOverlay", "fields": {
            "panel": {"path": base + "/Panel"}, "label": {"path": base + "/Panel/Text", "component": "UiText"}, "seconds": 3.0}}],
            "children": [panel]}]}


def scenes():
    return {"LiveOpsEnteranceDialog": entrance(), "LiveOpsEnteranceBackupDialog": backup(),
            "LiveOpsPreStartDialog": prestart(), "LiveOpsRewardDialog": reward(), "ToastOverlay": toast()}


MENU = "UI/DialogCanvas/MainMenu/Frame/Panel"
ROOT = MENU + "/LiveOpsButtonRoot"


def menu_button():
    """The event button: hidden until the first broadcast; its click is bound by its controller."""
    b = ROOT + "/LiveOpsButton"
    node = button("LiveOpsButton", 0, 0, 280, 120, [], 0, "", "LiveOpsButton")
    node["active"] = False
    node["components"][1]["fields"]["color"] = [0.35, 0.25, 0.75, 1]
    frame = box("Frame", 0, 0, 296, 136, [0.95, 0.8, 0.3, 0.35])
    frame["active"] = False
    timer = label("Timer", 0, -30, 260, 40, "", 28)
    timer["active"] = False
    badge = box("Badge", 125, 50, 50, 50, [0.9, 0.2, 0.2, 1], [label("Count", 0, 0, 50, 50, "1", 28)])
    badge["active"] = False
    collect = label("Collect", 0, -30, 260, 40, text(5311), 28, 5311, GOLD)
    collect["active"] = False
    node["children"] = [frame, label("Label", 0, 18, 260, 50, text(5310), 32, 5310), timer, badge, collect]
    fields = {"buttonObject": {"path": b}, "holder": {"path": b + "/Frame"},
              "timerHolder": {"path": b + "/Timer"}, "timertext": {"path": b + "/Timer", "component": "UiText"},
              "badge": {"path": b + "/Badge"}, "badgetext": {"path": b + "/Badge/Count", "component": "UiText"},
              "collectRewardHolder": {"path": b + "/Collect"}}
    return {"name": "LiveOpsButtonRoot", "components": [rect(800, -80, 296, 136),
                                                          {"type": "LiveOpsButtonController", "fields": fields}],
            "children": [node]}


def place_menu_button(path):
    scene = json.loads(path.read_text(encoding="utf-8"))
    panel = scene["children"][0]["children"][0]
    panel["children"] = [c for c in panel["children"] if c["name"] != "LiveOpsButtonRoot"]
    at = next(i for i, c in enumerate(panel["children"]) if c["name"] == "BookBlocker")
    panel["children"].insert(at, menu_button())
    path.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


DIALOGS = ["LiveOpsPreStartDialog", "LiveOpsEnteranceDialog", "LiveOpsRewardDialog", "LiveOpsEnteranceBackupDialog"]


def include_in_start(path):
    """The dialogs after the hint dialog of the dialog canvas, the toast canvas before the loading canvas."""
    lines = path.read_text(encoding="utf-8").split("\n")
    lines = [l for l in lines if not any('"ui/%s.json"' % n in l for n in DIALOGS + ["ToastOverlay"])]
    at = next(i for i, l in enumerate(lines) if '"ui/MinigameHintDialog.json"' in l)
    indent = re.match(r"\s*", lines[at]).group(0)
    lines[at + 1:at + 1] = [indent + '{ "include": "ui/%s.json" },' % n for n in DIALOGS]
    canvas = next(i for i, l in enumerate(lines) if '"name": "LoadingCanvas"' in l)
    opening = canvas - 1  # the loading canvas object's "{" line
    indent = re.match(r"\s*", lines[opening]).group(0)
    lines.insert(opening, indent + '{ "include": "ui/ToastOverlay.json" },')
    path.write_text("\n".join(lines), encoding="utf-8")


def write_texts(folder):
    write_language_texts(folder, TEXTS, 4202)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    for name, scene in scenes().items():
        with open(args.content / "scenes" / "ui" / (name + ".json"), "w") as f:
            json.dump(scene, f, indent=1, ensure_ascii=False)
            f.write("\n")
    place_menu_button(args.content / "scenes" / "ui" / "MainMenu.json")
    include_in_start(args.content / "scenes" / "Start.json")
    write_texts(args.content / "localization")


if __name__ == "__main__":
    main()
