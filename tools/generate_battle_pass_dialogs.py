#!/usr/bin/env python3
"""Writes the battle pass's dialogs with placeholder art.

    tools/generate_battle_pass_dialogs.py [--content content]

Writes content/scenes/ui/BattlepassCurrentStateDialog.json (53),
BattlepassLevelDoneDialog.json (52) and BuyBattlePassDialog.json (54), each
opened by its dialog id. Each track holds one field, which the dialog copies
once per level of the level list, and the marker as its last child. The marker's
animator plays its unlock on the trigger "AnimateUnlock", a field's on
"UnlockLevel" (content/animations/BattlePass*.json, listed in the catalogue).
Texts carry their text ids (5400-5449; every language is written into
content/localization). The economy in content/scenes/Start.json gets the
track's rewards, the store catalogue and the local store the pass's product
"battle_pass", the start scene includes the dialogs, and the main menu gets
the button "MainMenuBattlePassButton"; only those objects and lines change.
Rerunnable: the files are replaced whole.
"""

import argparse
import json
import pathlib
import re

from generate_pack_dialogs import GOLD, LIGHT, box, button, call, dialog, label, rect, ref
from scene_edit import write_language_texts
from generate_shop_scene import add_to_store

# text id: the text in each language of scene_edit.LANGUAGES
TEXTS = {
    5400: ("Battle pass", "Battle Pass", "Savaş Bileti", "Боевой пропуск", "バトルパス", "战斗通行证", "تذكرة المعركة", "Passe de combat", "Pase de batalla", "Pass battaglia", "Passe de batalha", "배틀 패스", "Przepustka bojowa", "Battle pass", "Бойова перепустка", "Bojová propustka", "Battle pass", "Battle pass", "Battle pass", "Abonament de luptă", "Harci bérlet", "Battle pass", "Bojová priepustka", "Borbena propusnica"),
    5401: ("Get the pass", "Pass holen", "Bileti al", "Получить пропуск", "パスを入手", "获取通行证", "احصل على التذكرة", "Obtenir le passe", "Conseguir el pase", "Ottieni il pass", "Obter o passe", "패스 받기", "Zdobądź przepustkę", "Pass halen", "Отримати перепустку", "Získat propustku", "Skaffa passet", "Få passet", "Få passet", "Ia abonamentul", "Bérlet megszerzése", "Dapatkan pass", "Získať priepustku", "Nabavi propusnicu"),
    5402: ("Close", "Schließen", "Kapat", "Закрыть", "閉じる", "关闭", "إغلاق", "Fermer", "Cerrar", "Chiudi", "Fechar", "닫기", "Zamknij", "Sluiten", "Закрити", "Zavřít", "Stäng", "Luk", "Lukk", "Închide", "Bezárás", "Tutup", "Zavrieť", "Zatvori"),
    5403: ("Continue", "Weiter", "Devam", "Продолжить", "続ける", "继续", "متابعة", "Continuer", "Continuar", "Continua", "Continuar", "계속", "Dalej", "Doorgaan", "Далі", "Pokračovat", "Fortsätt", "Fortsæt", "Fortsett", "Continuă", "Tovább", "Lanjut", "Pokračovať", "Nastavi"),
    5404: ("Level complete!", "Level geschafft!", "Bölüm tamamlandı!", "Уровень пройден!", "レベルクリア！", "关卡完成！", "اكتمل المستوى!", "Niveau terminé !", "¡Nivel completado!", "Livello completato!", "Nível concluído!", "레벨 완료!", "Poziom ukończony!", "Level voltooid!", "Рівень пройдено!", "Úroveň dokončena!", "Nivån klar!", "Niveau klaret!", "Nivået er klart!", "Nivel terminat!", "Szint teljesítve!", "Level selesai!", "Úroveň dokončená!", "Razina riješena!"),
    5405: ("Locked", "Gesperrt", "Kilitli", "Закрыто", "ロック中", "未解锁", "مقفل", "Verrouillé", "Bloqueado", "Bloccato", "Bloqueado", "잠김", "Zablokowany", "Op slot", "Замкнено", "Zamčeno", "Låst", "Låst", "Låst", "Blocat", "Zárolva", "Terkunci", "Zamknuté", "Zaključano"),
    5406: ("Collected", "Abgeholt", "Alındı", "Получено", "受け取り済み", "已领取", "تم الاستلام", "Récupéré", "Recogido", "Ritirato", "Coletado", "받음", "Odebrano", "Opgehaald", "Отримано", "Vyzvednuto", "Hämtad", "Hentet", "Hentet", "Colectat", "Átvéve", "Sudah diambil", "Vyzdvihnuté", "Preuzeto"),
    5407: ("Collect", "Abholen", "Topla", "Забрать", "受け取る", "领取", "استلام", "Récupérer", "Recoger", "Ritira", "Coletar", "받기", "Odbierz", "Ophalen", "Забрати", "Vyzvednout", "Hämta", "Hent", "Hent", "Colectează", "Átvétel", "Ambil", "Vyzdvihnúť", "Preuzmi"),
    5408: ("VIP only", "Nur VIP", "Sadece VIP", "Только для VIP", "VIP限定", "仅限VIP", "لكبار الشخصيات فقط", "VIP seulement", "Solo VIP", "Solo VIP", "Só VIP", "VIP 전용", "Tylko VIP", "Alleen VIP", "Лише VIP", "Jen VIP", "Bara VIP", "Kun VIP", "Bare VIP", "Doar VIP", "Csak VIP", "Khusus VIP", "Len VIP", "Samo VIP"),
    5409: ("Double", "Verdoppeln", "İki katı", "Удвоить", "2倍", "双倍", "مضاعفة", "Doubler", "Doblar", "Raddoppia", "Dobrar", "2배", "Podwój", "Verdubbelen", "Подвоїти", "Zdvojnásobit", "Dubbla", "Fordobl", "Doble", "Dublează", "Duplázás", "Gandakan", "Zdvojnásobiť", "Udvostruči"),
    5410: ("Unlock every VIP reward of the track and play without ads.",
           "Schalte alle VIP-Belohnungen frei und spiele ohne Werbung.", "Yoldaki tüm VIP ödüllerinin kilidini aç ve reklamsız oyna.", "Откройте все VIP-награды трека и играйте без рекламы.", "トラックのすべてのVIP報酬を解放して、広告なしで遊ぼう。", "解锁路线上的所有VIP奖励，畅玩无广告。", "افتح كل مكافآت كبار الشخصيات في المسار والعب بدون إعلانات.", "Débloque toutes les récompenses VIP du parcours et joue sans pubs.", "Desbloquea todas las recompensas VIP del recorrido y juega sin anuncios.", "Sblocca tutte le ricompense VIP del percorso e gioca senza pubblicità.", "Desbloqueie todas as recompensas VIP da trilha e jogue sem anúncios.", "트랙의 모든 VIP 보상을 열고 광고 없이 플레이하세요.", "Odblokuj wszystkie nagrody VIP na ścieżce i graj bez reklam.", "Ontgrendel alle VIP-beloningen van het pad en speel zonder advertenties.", "Відкрий усі VIP-нагороди шляху й грай без реклами.", "Odemkni všechny VIP odměny na trase a hraj bez reklam.", "Lås upp alla VIP-belöningar på banan och spela utan reklam.", "Lås alle VIP-belønninger på banen op, og spil uden reklamer.", "Lås opp alle VIP-belønningene på banen, og spill uten reklame.", "Deblochează toate recompensele VIP ale traseului și joacă fără reclame.", "Oldd fel a pálya összes VIP-jutalmát, és játssz reklám nélkül.", "Buka semua hadiah VIP di jalur dan main tanpa iklan.", "Odomkni všetky VIP odmeny na trase a hraj bez reklám.", "Otključaj sve VIP nagrade na stazi i igraj bez oglasa."),
    5411: ("Buy", "Kaufen", "Satın al", "Купить", "購入", "购买", "شراء", "Acheter", "Comprar", "Compra", "Comprar", "구매", "Kup", "Kopen", "Купити", "Koupit", "Köp", "Køb", "Kjøp", "Cumpără", "Vásárlás", "Beli", "Kúpiť", "Kupi"),
    5412: ("Next level", "Nächstes Level", "Sonraki bölüm", "Следующий уровень", "次のレベル", "下一关", "المستوى التالي", "Niveau suivant", "Siguiente nivel", "Livello successivo", "Próximo nível", "다음 레벨", "Następny poziom", "Volgend level", "Наступний рівень", "Další úroveň", "Nästa nivå", "Næste niveau", "Neste nivå", "Nivelul următor", "Következő szint", "Level berikutnya", "Ďalšia úroveň", "Sljedeća razina"),
    5413: ("Free", "Gratis", "Ücretsiz", "Бесплатно", "無料", "免费", "مجاني", "Gratuit", "Gratis", "Gratis", "Grátis", "무료", "Za darmo", "Gratis", "Безкоштовно", "Zdarma", "Gratis", "Gratis", "Gratis", "Gratuit", "Ingyenes", "Gratis", "Zadarmo", "Besplatno"),
    5414: ("VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP"),
    5415: ("Coins", "Münzen", "Altın", "монет", "コイン", "金币", "عملة", "Pièces", "Monedas", "Monete", "Moedas", "코인", "Monety", "Munten", "Монети", "Mince", "Mynt", "Mønter", "Mynter", "Monede", "Érmék", "Koin", "Mince", "Novčići"),
}

CANVAS = "UI/DialogCanvas/"
FIELD_W, FIELD_H, STEP = 400, 560, 410
BOX_W, BOX_H = 1760, 900
COIN, HINT, SKIP, SPIN = GOLD, [0.6, 0.8, 0.98, 1], [0.7, 0.95, 0.6, 1], [0.95, 0.6, 0.85, 1]
PANEL = [0.3, 0.26, 0.32, 1]
VIP_COLOR = [0.55, 0.35, 0.8, 1]
FREE_COLOR = [0.35, 0.55, 0.4, 1]

PASS_ITEM = {"remoteConfigId": "battle_pass", "itemType": "DurableInApp", "purchaseType": "NonConsumable",
             "inAppPurchaseKey": "battle_pass", "removeAds": True, "amount": 500}
PASS_PRODUCT = {"id": "battle_pass", "title": "Battle pass", "price": "4.99 EUR", "priceMicros": 4990000,
                "currency": "EUR", "consumable": False}


def text(tid):
    return TEXTS[tid][0]


def anchored_left(x, y, w, h):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [x, y],
                                                "sizeDelta": [w, h]}}


def rewards_for(i):
    """The rewards of the field of level index i."""
    free = [{"itemType": 0, "amount": 25 + 5 * (i % 4)}]
    if i % 3 == 2:
        free.append({"itemType": 1, "amount": 1})
    vip = [{"itemType": 0, "amount": 100 + 20 * (i % 5)}, {"itemType": 1, "amount": 2}]
    if i % 4 == 3:
        vip.append({"itemType": 2, "amount": 1})
    return {"freeRewards": free, "vipRewards": vip}


def side(field, name, vip, x_state_texts, tag):
    """A reward side: a button with its canvas group, the rewards and the state objects."""
    base = field + "/" + name
    parts = []
    for k, (part, color) in enumerate((("Coins", COIN), ("Hints", HINT), ("Skips", SKIP), ("Spin", SPIN))):
        node = box(part, -90 + 60 * k, 20, 110, 110, PANEL, [box("Icon", 0, 14, 56, 56, color),
                                                             label("Amount", 0, -36, 100, 34, "", 26)])
        node["active"] = False
        parts.append(node)
    # Spread the shown rewards over the side's width.
    for k, node in enumerate(parts):
        node["components"][0]["fields"]["anchoredPosition"] = [-120 + 80 * k, 24]
        node["components"][0]["fields"]["sizeDelta"] = [76, 100]
        node["children"][0]["components"][0]["fields"]["sizeDelta"] = [46, 46]
        node["children"][1]["components"][0]["fields"]["sizeDelta"] = [76, 30]
    rewards = {"name": "Rewards", "components": [rect(0, 0, 320, 150), {"type": "FieldSetReward", "fields": {
        "rewardObjects": [{"path": base + "/Rewards/" + p["name"]} for p in parts],
        "rewardAmounts": [{"path": base + "/Rewards/" + p["name"] + "/Amount", "component": "UiText"} for p in parts],
        "isVipRewards": vip}}], "children": parts}
    states = []
    for k in range(6):
        tid = x_state_texts.get(k)
        if k == 5 and not vip:
            node = button("State5", 0, -70, 200, 50, [], 5409, text(5409), tag + "Double_0")
        elif tid:
            node = label("State%d" % k, 0, -70, 300, 44, text(tid), 28, tid, GOLD if k == 3 else LIGHT)
        else:
            node = {"name": "State%d" % k, "components": [rect(0, -70, 10, 10)]}
        node["name"] = "State%d" % k
        node["active"] = False
        if vip and k in (3, 5):
            node["components"].append({"type": "CorvaneTestId", "fields": {"testId": tag + ("VipCollect_0" if k == 3 else "VipBuy_0")}})
        states.append(node)
    caption = label("Caption", 0, 85, 300, 30, text(5414 if vip else 5413), 24, 5414 if vip else 5413)
    node = button(name, 0, 150 if vip else -150, 340, 220, [], 0, "", tag + ("Vip_0" if vip else "Free_0"))
    node["components"][1]["fields"]["color"] = VIP_COLOR if vip else FREE_COLOR
    node["components"].insert(2, {"type": "CanvasGroup"})
    node["children"] = [caption, rewards, {"name": "States", "components": [rect(0, 0, 340, 220)], "children": states}]
    return node


def field(track, i, done_field, tag):
    path = track + "/Field%d" % i
    vip = side(path, "Vip", True, {0: 5405, 2: 5406, 3: 5407, 5: 5408}, tag)
    free = side(path, "Free", False, {0: 5405, 2: 5406, 3: 5407}, tag)
    fill = {"name": "Fill", "components": [rect(0, 0, STEP, 14), {"type": "UiImage", "fields": {
        "color": GOLD, "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}}]}
    locked = box("LockedBadge", 0, 0, 70, 70, [0.45, 0.45, 0.45, 1], [label("Number", 0, 0, 70, 70, str(i + 1), 30)])
    done = box("CompletedBadge", 0, 0, 70, 70, GOLD, [label("Number", 0, 0, 70, 70, str(i + 1), 30, 0, [0.12, 0.1, 0.08, 1])])
    done["active"] = False
    fields = {
        "levelText": {"path": path + "/CompletedBadge/Number", "component": "UiText"},
        "lockedLevelText": {"path": path + "/LockedBadge/Number", "component": "UiText"},
        "vipButtonStates": [{"path": path + "/Vip/States/State%d" % k} for k in range(6)],
        "freeButtonStates": [{"path": path + "/Free/States/State%d" % k} for k in range(6)],
        "lockedBadge": {"path": path + "/LockedBadge"},
        "completedBadge": {"path": path + "/CompletedBadge"},
        "levelId": i,
        "levelFillImage": {"path": path + "/Fill", "component": "UiImage"},
        "lockedPosition": {"path": path + "/LockedPosition"},
        "isLevelDoneField": done_field,
        "topButton": {"path": path + "/Vip", "component": "Button"},
        "bottomButton": {"path": path + "/Free", "component": "Button"},
        "fieldSetRewardVip": {"path": path + "/Vip/Rewards", "component": "FieldSetReward"},
        "fieldSetRewardFree": {"path": path + "/Free/Rewards", "component": "FieldSetReward"},
    }
    line = box("Line", 0, 0, STEP, 14, [0.25, 0.22, 0.27, 1])
    return {"name": "Field%d" % i, "components": [anchored_left(STEP / 2 + STEP * i, 0, FIELD_W, FIELD_H),
                                                   {"type": "BattlePassField", "fields": fields},
                                                   {"type": "Animator", "fields": {"controller": FIELD_CONTROLLER}}],
            "children": [line, fill, vip, free, locked, done,
                         {"name": "LockedPosition", "components": [rect(0, 0, 10, 10)]}]}


def track(name, done_field, tag):
    """The scroll view and its content: the field the dialog copies, the marker last."""
    scroll = CANVAS + name + "/Frame/Panel/Box/Scroll"
    content = scroll + "/Track"
    marker = box("Marker", STEP / 2, 296, 60, 24, [0.9, 0.25, 0.2, 1])
    marker["components"][0] = anchored_left(STEP / 2, 296, 60, 24)
    marker["components"].append({"type": "Animator", "fields": {"controller": MARKER_CONTROLLER}})
    width = STEP
    fields = [field(content, 0, done_field, tag)]
    track_node = {"name": "Track", "components": [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0],
        "sizeDelta": [width, FIELD_H + 40]}}], "children": fields + [marker]}
    scroll_node = {"name": "Scroll", "components": [
        rect(0, -20, BOX_W - 80, FIELD_H + 80), {"type": "UiImage", "fields": {"color": [0.16, 0.14, 0.18, 1], "raycastTarget": True}},
        {"type": "Mask"},
        {"type": "ScrollRect", "fields": {"content": {"path": content, "component": "RectTransform"},
                                          "viewport": {"path": scroll, "component": "RectTransform"},
                                          "horizontal": True, "vertical": False, "movementType": "Clamped"}}],
        "children": [track_node]}
    refs = {"fieldsHolder": {"path": content, "component": "RectTransform"},
            "scrollRect": {"path": scroll, "component": "ScrollRect"},
            "newLevelCompletedAnimator": {"path": content + "/Marker", "component": "Animator"}}
    return scroll_node, refs


def sized(scene):
    """The dialog's box at the track dialogs' size."""
    b = scene["children"][0]["children"][0]["children"][0]
    b["components"][0]["fields"]["sizeDelta"] = [BOX_W, BOX_H]
    return scene


def named(node, name):
    node["name"] = name
    return node


def current_state():
    name, c = "BattlepassCurrentStateDialog", "BattlepassCurrentStateDialog"
    scroll, refs = track(name, False, "BattlePassTrack")
    content = [label("Title", 0, 390, 800, 70, text(5400), 52, 5400), scroll,
               named(button("GetButton", -200, -390, 320, 80, call(name, c, "BuyBattlePassClicked"), 5401, text(5401),
                            "BattlePassTrackGetButton"), "GetButton"),
               named(button("Close", 200, -390, 320, 80, call(name, c, "CloseButtonClicked"), 5402, text(5402),
                            "BattlePassTrackClose"), "CloseButton")]
    refs["getButton"] = ref("GetButton")
    return sized(dialog(name, "BattlepassCurrentStateDialog", c, refs, content))


def level_done():
    name, c = "BattlepassLevelDoneDialog", "BattlepassLevelDoneDialog"
    scroll, refs = track(name, True, "BattlePassDone")
    block = {"name": "BlockPanel", "active": False, "components": [rect(full=True), {"type": "UiImage", "fields": {
        "color": [0, 0, 0, 0], "raycastTarget": True}}, {"type": "CorvaneTestId", "fields": {"testId": "BattlePassDoneBlockPanel"}}]}
    glow = box("Particles", 0, 0, BOX_W - 80, FIELD_H + 80, [1, 0.95, 0.6, 0.12])
    glow["active"] = False
    glow["components"][1]["fields"]["raycastTarget"] = False
    cont = named(button("ContinueButton", 300, -390, 320, 80, [], 5403, text(5403), "BattlePassContinueButton",
                        close="LevelDoneBattlePass"), "ContinueButton")
    cont["active"] = False
    content = [label("Title", -300, 390, 700, 70, text(5400), 52, 5400),
               label("LevelComplete", 300, 390, 700, 70, text(5404), 44, 5404, GOLD), scroll, glow,
               named(button("GetButton", -300, -390, 320, 80, call(name, c, "BuyBattlePassClicked"), 5401, text(5401),
                            "BattlePassDoneGetButton"), "GetButton"),
               named(button("NextLevel", 300, -390, 320, 80, call(name, c, "ContinueButtonClicked"), 5412, text(5412),
                            "BattlePassNextLevelButton"), "NextLevelButton"),
               cont, block]
    refs.update({"nextLevelButton": ref("NextLevelButton"), "levelCompleteObject": ref("LevelComplete"),
                 "continueButton": ref("ContinueButton"), "blockPanel": ref("BlockPanel"), "getButton": ref("GetButton"),
                 "particlesObject": ref("Particles")})
    return sized(dialog(name, "LevelDoneBattlePass", c, refs, content, escape=False))


def buy():
    name, c = "BuyBattlePassDialog", "BuyBattlePassDialog"
    content = [label("Title", 0, 240, 800, 70, text(5400), 48, 5400),
               box("Badge", 0, 100, 160, 120, VIP_COLOR, [label("Label", 0, 0, 150, 60, text(5414), 40, 5414)]),
               label("Text", 0, -30, 860, 110, text(5410), 34, 5410),
               label("Coins", -150, -120, 300, 50, text(5415), 36, 5415, GOLD),
               label("Price", 150, -120, 300, 50, "", 36, 0, GOLD),
               named(button("Buy", -150, -230, 260, 80, call(name, c, "BuyButtonClicked"), 5411, text(5411), "BattlePassBuyButton"),
                     "BuyButton"),
               named(button("Close", 150, -230, 260, 80, call(name, c, "CloseBuyBattlePass"), 5402, text(5402),
                            "BattlePassBuyClose"), "CloseButton")]
    fields = {"battlePassItem": PASS_ITEM, "coinsText": ref("Coins", "UiText"), "priceText": ref("Price", "UiText")}
    return dialog(name, "BuyBattlePassDialog", c, fields, content, escape=False)


MARKER_CONTROLLER = "Animations/BattlePassMarker"
FIELD_CONTROLLER = "Animations/BattlePassField"


def curve(path, prop, keys, component=None):
    """A float track through (time, value) keys, easing in and out of each."""
    track = {"path": path, "property": prop, "curve": {"keys": [{"time": t, "value": v} for t, v in keys]}}
    if component:
        track["component"] = component
    return track


def scaled(path, keys):
    return [curve(path, "localScale.x", keys), curve(path, "localScale.y", keys)]


def marker_unlock():
    """The marker pops up, squats while it waits on the old field, stretches
    as it slides (1 s to 1.55 s, the dialog's move) and flashes gold on the new one."""
    scale = [(0, 1), (0.3, 1.35), (0.6, 1), (0.9, 0.8), (1.25, 1.2), (1.55, 1), (1.75, 1.3), (2.0, 1)]
    green = [(0, 0.25), (1.5, 0.25), (1.7, 0.8), (2.0, 0.25)]
    blue = [(0, 0.2), (1.5, 0.2), (1.7, 0.3), (2.0, 0.2)]
    return {"name": "BattlePassMarkerUnlock", "length": 2.0, "wrapMode": "Once",
            "curves": scaled("", scale) + [curve("", "color.g", green, "UiImage"), curve("", "color.b", blue, "UiImage")]}


def field_unlock():
    """The lock shakes and swells until the field's progress fills (1.23 s),
    then the completed badge (hidden until then) pops out over it."""
    shake = [(0, 0), (0.2, 0), (0.4, -14), (0.6, 14), (0.8, -10), (0.95, 8), (1.1, 0)]
    swell = [(0, 1), (0.9, 1), (1.15, 1.25), (1.3, 1)]
    pop = [(0, 0), (1.23, 0), (1.45, 1.35), (1.65, 1)]
    return {"name": "BattlePassFieldUnlock", "length": 1.7, "wrapMode": "Once",
            "curves": [curve("LockedBadge", "localEulerAngles.z", shake)] + scaled("LockedBadge", swell) +
            scaled("CompletedBadge", pop)}


def at_rest(clip, name):
    """Holds what the clip keys at the values it ends on, so that a dialog
    closed halfway through leaves nothing scaled or tinted when it opens again."""
    curves = [dict(c, curve={"keys": [{"time": 0, "value": c["curve"]["keys"][-1]["value"]}]}) for c in clip["curves"]]
    return {"name": name, "length": 0.01, "wrapMode": "ClampForever", "curves": curves}


def controller(name, trigger, rest, clip):
    """Idle holds the rest values; the trigger plays the clip once, from its start on every fire."""
    return {"name": name, "parameters": [{"name": trigger, "type": "Trigger"}],
            "layers": [{"name": "Base", "defaultState": "Idle",
                        "states": [{"name": "Idle", "clip": rest}, {"name": "Unlock", "clip": clip}],
                        "transitions": [
                            {"from": "AnyState", "to": "Unlock", "canTransitionToSelf": True,
                             "conditions": [{"parameter": trigger, "mode": "If"}]},
                            {"from": "Unlock", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}]}


ANIMATIONS = {
    "BattlePassMarker.controller.json": (MARKER_CONTROLLER, "AnimatorController", controller(
        "BattlePassMarker", "AnimateUnlock", "Animations/BattlePassMarkerIdle", "Animations/BattlePassMarkerUnlock")),
    "BattlePassMarkerIdle.clip.json": ("Animations/BattlePassMarkerIdle", "AnimationClip",
                                       at_rest(marker_unlock(), "BattlePassMarkerIdle")),
    "BattlePassMarkerUnlock.clip.json": ("Animations/BattlePassMarkerUnlock", "AnimationClip", marker_unlock()),
    "BattlePassField.controller.json": (FIELD_CONTROLLER, "AnimatorController", controller(
        "BattlePassField", "UnlockLevel", "Animations/BattlePassFieldIdle", "Animations/BattlePassFieldUnlock")),
    "BattlePassFieldIdle.clip.json": ("Animations/BattlePassFieldIdle", "AnimationClip", at_rest(field_unlock(), "BattlePassFieldIdle")),
    "BattlePassFieldUnlock.clip.json": ("Animations/BattlePassFieldUnlock", "AnimationClip", field_unlock()),
}


def write_animations(content):
    for name, (_, _, doc) in ANIMATIONS.items():
        (content / "animations" / name).write_text(json.dumps(doc, indent=2) + "\n", encoding="utf-8")
    path = content / "catalogue.json"
    catalogue = json.loads(path.read_text(encoding="utf-8"))
    mine = [{"address": a, "file": "animations/" + f, "type": "json", "labels": [label]} for f, (a, label, _) in ANIMATIONS.items()]
    addresses = {e["address"] for e in mine}
    kept = [e for e in catalogue["entries"] if e.get("address") not in addresses]
    at = next((i + 1 for i, e in enumerate(kept) if e.get("address") == "Animations/LevelDoneShownWithLB"), len(kept))
    catalogue["entries"] = kept[:at] + mine + kept[at:]
    path.write_text(json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def scenes():
    return {"BattlepassCurrentStateDialog": current_state(), "BattlepassLevelDoneDialog": level_done(),
            "BuyBattlePassDialog": buy()}


MENU = "UI/DialogCanvas/MainMenu/Frame/Panel"


def place_menu_button(path):
    scene = json.loads(path.read_text(encoding="utf-8"))
    panel = scene["children"][0]["children"][0]
    panel["children"] = [c for c in panel["children"] if c["name"] != "BattlePassButton"]
    node = button("BattlePassButton", -800, -80, 280, 120, [], 5400, text(5400), "MainMenuBattlePassButton")
    node["components"][1]["fields"]["color"] = VIP_COLOR
    # At the left edge, whatever the screen's shape.
    node["components"][0]["fields"].update({"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                            "anchoredPosition": [24, -80]})
    node["components"].insert(3, {"type": "ButtonAction", "fields": {"openDialogs": ["BattlepassCurrentStateDialog"],
                                                                     "closeDialogs": []}})
    at = next(i for i, c in enumerate(panel["children"]) if c["name"] == "BookBlocker")
    panel["children"].insert(at, node)
    for c in panel["components"]:
        if c["type"] == "MainMenuScreen":
            c["fields"]["battlePassButton"] = {"path": MENU + "/BattlePassButton"}
    path.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


# Each group of dialogs goes after the dialog named first. The track dialogs sit
# beside the plain level-done dialog, so that what they open over themselves
# (the leaderboard, the offers, the success dialog) is drawn above them; the
# buy dialog comes after all of those.
PLACES = [("LevelDoneDialog", ["BattlepassCurrentStateDialog", "BattlepassLevelDoneDialog"]),
          ("LiveOpsEnteranceBackupDialog", ["BuyBattlePassDialog"])]
DIALOGS = [n for _, names in PLACES for n in names]


def include_in_start(path, levels):
    """The dialogs in the dialog canvas; the economy's rewards and the store's pass."""
    lines = path.read_text(encoding="utf-8").split("\n")
    lines = [l for l in lines if not any('"ui/%s.json"' % n in l for n in DIALOGS)]
    for anchor, names in PLACES:
        at = next(i for i, l in enumerate(lines) if '"ui/%s.json"' % anchor in l)
        indent = re.match(r"\s*", lines[at]).group(0)
        lines[at + 1:at + 1] = [indent + '{ "include": "ui/%s.json" },' % n for n in names]
    for i, line in enumerate(lines):
        if '"type": "EconomyManager"' in line:
            lines[i] = edit_line(line, lambda fields: fields.__setitem__(
                "battlePassRewards", {"battlePassRewards": [rewards_for(k) for k in range(levels)]}))
        elif '"type": "MyIAPManager"' in line:
            # The store catalogue's pass is this generator's item, replaced whole.
            lines[i] = edit_line(line, lambda fields: fields.__setitem__(
                "inApps", [PASS_ITEM if item.get("inAppPurchaseKey") == PASS_ITEM["inAppPurchaseKey"] else item
                           for item in fields.get("inApps", [])]))
    path.write_text("\n".join(lines), encoding="utf-8")


def edit_line(line, edit):
    """A scene line holding one object, its first component's fields edited."""
    body = line.strip()
    comma = body.endswith(",")
    node = json.loads(body.rstrip(","))
    edit(node["components"][0].setdefault("fields", {}))
    return line[:len(line) - len(line.lstrip())] + json.dumps(node, ensure_ascii=False) + ("," if comma else "")


def write_texts(folder):
    write_language_texts(folder, TEXTS, 5312)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    levels = len(json.loads((args.content / "levels" / "LevelList.json").read_text(encoding="utf-8"))["levels"])
    for name, scene in scenes().items():
        with open(args.content / "scenes" / "ui" / (name + ".json"), "w") as f:
            json.dump(scene, f, indent=1, ensure_ascii=False)
            f.write("\n")
    place_menu_button(args.content / "scenes" / "ui" / "MainMenu.json")
    add_to_store(args.content, [PASS_ITEM], [PASS_PRODUCT])
    include_in_start(args.content / "scenes" / "Start.json", levels)
    write_animations(args.content)
    write_texts(args.content / "localization")


if __name__ == "__main__":
    main()
