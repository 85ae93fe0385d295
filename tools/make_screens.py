#!/usr/bin/env python3
"""Authors the game scene, its windows and the grid cells as JSON templates.

Run from the repository root: python3 tools/make_screens.py
Writes assets/Scenes/Game.json and LayoutEditor.json, assets/Prefabs/Windows/*.json, assets/Prefabs/Cells/*.json
and assets/data/BackgroundImageConfig.json. The layout is for the 720 x 1280 design;
roots that carry ScreenRect take the real screen's size, so bars anchored to their
edges follow a taller phone; backgrounds cover the whole screen (ScreenCover) and the prop
buttons follow the tile box (WorldAnchor).
"""
import json
import os

# One palette and one type scale for every screen.
INK = "#7A4A2A"
WHITE = "#FFFFFF"
CREAM = "#FFF6E5"
CORAL = "#D9553A"
DIM = "#3B2A20B3"
TITLE, HEADING, BODY, SMALL = 56, 44, 32, 26


def node(name, pos=None, size=None, anchor=None, comps=None, children=None, active=True, **extra):
    n = {"name": name}
    if pos: n["position"] = pos
    if size: n["size"] = size
    if anchor: n["anchor"] = anchor
    if not active: n["active"] = False
    if comps: n["components"] = comps
    if children: n["children"] = children
    n.update(extra)
    return n


def image(sprite=None, color=None, raycast=False, **more):
    c = {"type": "UIImage"}
    if sprite: c["sprite"] = sprite
    if color: c["color"] = color
    c["raycastTarget"] = raycast
    c.update(more)
    return c


def text(value, size=BODY, color=INK, bold=False, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold,
            "alignment": align, "raycastTarget": False}


def label(name, value, pos, size, fsize=BODY, color=INK, bold=False, align="MiddleCenter", **kw):
    return node(name, pos, size, comps=[text(value, fsize, color, bold, align)], **kw)


def button(name, sprite, pos, size, children=None, extra=None, **kw):
    comps = [image(sprite, raycast=True), {"type": "Button"}, {"type": "UITouchScale"}]
    return node(name, pos, size, comps=comps + (extra or []), children=children, **kw)


def text_button(name, sprite, pos, size, caption, fsize=BODY, extra=None, **kw):
    return button(name, sprite, pos, size, extra=extra, children=[
        label(name + "Label", caption, [0, 4], [size[0] - 30, size[1] - 20], fsize, WHITE, True)], **kw)


def icon_button(name, sprite, pos, caption=None, size=110, crossed=False):
    kids = []
    if crossed:
        # Shown by the switch while it is off.
        kids.append(node("offCross", size=[size, size], active=False, comps=[image("icon_cross")]))
    if caption:
        kids.append(label(name + "Caption", caption, [0, -size / 2 - 24], [200, 40], SMALL, WHITE, True))
    return button(name, sprite, pos, [size, size], children=kids or None)


def stars_row(name, count, pos, star, gap, lift=0):
    """The picture for `count` stars: three stars, the first `count` filled."""
    kids = []
    for i, x in enumerate((-gap, 0, gap)):
        sprite = "star_filled" if i < count else "star_empty"
        kids.append(node("s%d" % (i + 1), [x, lift if i == 1 else 0], [star, star], comps=[image(sprite)]))
    return node(name, pos, active=count == 3, children=kids)


def star_list(pos, star, gap, lift=0, size=None):
    return node("starList", pos, size or [3 * gap, star],
                children=[stars_row("stars%d" % k, k, [0, 0], star, gap, lift) for k in range(4)])


def panel(sprite, size, children, pos=(0, 0)):
    return node("panel", list(pos), size, comps=[image(sprite, raycast=True)], children=children)


def header(caption, y):
    return node("header", [0, y], [420, 96], comps=[image("panel_header")],
                children=[label("headerLabel", caption, [0, 2], [400, 80], HEADING, WHITE, True)])


def window(name, order, children, extra_comps=None, more_comps=None):
    comps = [{"type": "Canvas", "sortingOrder": order}, {"type": "ScreenRect"}, {"type": name}]
    comps[2].update(extra_comps or {})
    comps += more_comps or []
    overlay = node("dim", size=[720, 1800], comps=[image(color=DIM, raycast=True), {"type": "ScreenRect"}])
    return node(name, size=[720, 1280], comps=comps, children=[overlay] + children)


# --- windows ------------------------------------------------------------------------

def settle_view():
    victory = node("victory", children=[
        node("rays", [0, 300], [760, 760], comps=[image("light_rays", color="#FFFFFFAA"),
                                                 {"type": "UIRotation", "rotationSpeed": 0.5}]),
        node("banner", [0, 330], [600, 320], comps=[image("victory_banner", preserveAspect=True)]),
        label("victoryTitle", "LEVEL CLEAR!", [0, 282], [420, 64], HEADING, WHITE, True),
        star_list([0, 90], 110, 130, lift=24),
        label("rewardLine", "Coins for your stars", [0, -30], [540, 44], SMALL, INK),
        label("noRewardLine", "Beat your best stars to earn coins", [0, -30], [540, 44], SMALL, INK,
              active=False),
        node("coinRow", [0, -100], [300, 70], children=[
            node("coinIcon", [-70, 0], [64, 64], comps=[image("coin")]),
            label("coinGain", "+0", [40, 0], [160, 64], HEADING, INK, True, "MiddleLeft")]),
    ])
    fail = node("fail", active=False, children=[
        node("failTile", [0, 265], [160, 180], comps=[image("failure_tile", preserveAspect=True)]),
        label("failTitle", "LEVEL FAILED", [0, 125], [560, 70], TITLE, CORAL, True),
        node("failReason", [0, 62], [540, 50], children=[
            label("trayFull", "Tray full", [0, 0], [540, 50], BODY, INK, True),
            label("timeUp", "Time's up", [0, 0], [540, 50], BODY, INK, True, active=False),
            label("tooSlow", "Cleared, but too slowly for a star", [0, 0], [540, 50], BODY, INK, True,
                  active=False)]),
        label("failHint", "Revive: a hint and 30 more seconds", [0, 5], [540, 50], SMALL, INK),
        label("restartHint", "Play it again a little faster", [0, 5], [540, 50], SMALL, INK, active=False),
        button("resurrectionButton", "button_secondary", [0, -100], [430, 110], children=[
            node("reviveCoin", [-162, 4], [52, 52], comps=[image("coin")]),
            label("resurrectionLabel", "REVIVE  50", [30, 4], [300, 80], BODY, WHITE, True)]),
    ])
    return window("SettleGameView", 20, [
        panel("panel", [620, 820], [
            victory, fail,
            icon_button("homeButton", "btn_home", [-215, -290]),
            icon_button("restartButton", "btn_restart", [-85, -290]),
            text_button("continueButton", "button_primary", [140, -290], [250, 100], "NEXT", HEADING),
        ], pos=(0, -60)),
    ], more_comps=[{"type": "ResultCues"}, {"type": "ResultTally"}])


def daily_result_view():
    return window("DailyResultView", 20, [
        panel("panel", [620, 820], [
            header("DAILY", 360),
            label("resultTitle", "DAILY CLEAR!", [0, 250], [560, 70], TITLE, INK, True),
            label("resultReason", "", [0, 190], [540, 50], BODY, INK, True),
            node("streakFlame", [0, 70], [170, 170], comps=[image("fire")]),
            label("streakCount", "", [0, -45], [560, 60], HEADING, CORAL, True),
            node("coinRow", [0, -120], [300, 64], children=[
                node("coinIcon", [-62, 0], [56, 56], comps=[image("coin")]),
                label("coinLine", "+0", [35, 0], [120, 56], HEADING, INK, True, "MiddleLeft")]),
            label("paidLine", "Today's coins are already yours", [0, -120], [560, 50], BODY, INK, True, active=False),
            label("timeLine", "", [0, -185], [560, 44], SMALL, INK),
            icon_button("homeButton", "btn_home", [-140, -300]),
            text_button("retryButton", "button_primary", [90, -300], [280, 100], "RETRY", HEADING),
        ], pos=(0, -60)),
    ])


def daily_hud():
    """The daily board's own heads-up bar: its date, the fixed countdown and a way home."""
    return node("dailyHud", size=[720, 1280], active=False, comps=[{"type": "ScreenRect"}], children=[
        node("dailyBar", [0, -100], [720, 200], anchor=[0, 1], children=[
            icon_button("dailyQuitBtn", "btn_home", [-290, 30], size=96),
            label("dailyTitle", "DAILY", [-10, 30], [400, 60], BODY + 4, WHITE, True),
            label("dailyTime", "4:00", [280, 30], [140, 60], HEADING, WHITE, True),
            node("dailySlider", [0, -50], [620, 34], comps=[image("loading_track"),
                                                          {"type": "Slider", "interactable": False, "value": 1}],
                 children=[node("Fill", size=[612, 26], comps=[image("loading_fill", fillAmount=1)])]),
        ]),
    ])


def pause_view():
    return window("PauseGameView", 20, [
        panel("panel", [620, 760], [
            header("PAUSED", 360),
            text_button("continueButton", "button_primary", [0, 190], [380, 110], "CONTINUE", HEADING),
            text_button("restartButton", "button_secondary", [0, 55], [380, 110], "RESTART", HEADING),
            text_button("homeButton", "button_secondary", [0, -80], [380, 110], "HOME", HEADING),
            label("switchesTitle", "Sound and music", [0, -175], [500, 44], SMALL, INK, True),
            icon_button("soundButton", "btn_sound", [-90, -270], crossed=True),
            icon_button("musicButton", "btn_music", [90, -270], crossed=True),
        ]),
    ])


def reward_view():
    def prop(name, sprite, x):
        return node(name, [x, -60], [120, 150], children=[
            node(name + "Icon", [0, 20], [96, 96], comps=[image(sprite)]),
            label(name + "Count", "x1", [0, -56], [120, 44], BODY, INK, True)])
    return window("FirstLoginRewardView", 20, [
        node("rays", [0, 120], [760, 760], comps=[image("light_rays", color="#FFFFFF88"),
                                                 {"type": "UIRotation", "rotationSpeed": 0.4}]),
        panel("panel", [600, 640], [
            header("WELCOME!", 300),
            label("rewardText", "A gift to start you off", [0, 200], [540, 50], BODY, INK),
            node("coinRow", [0, 100], [300, 90], children=[
                node("coinIcon", [-70, 0], [84, 84], comps=[image("coin")]),
                label("coinAmount", "500", [60, 0], [170, 80], TITLE, INK, True, "MiddleLeft")]),
            prop("hintGift", "icon_hint", -160),
            prop("backstepGift", "icon_backstep", 0),
            prop("refreshGift", "icon_refresh", 160),
            text_button("getButton", "button_primary", [0, -230], [320, 110], "GET", HEADING),
        ]),
    ])


def shop_view():
    def row(name, sprite, title, blurb, price, y):
        return node(name + "Row", [0, y], [560, 150], comps=[image("level_cell")], children=[
            node(name + "Icon", [-205, 0], [110, 110], comps=[image(sprite)]),
            label(name + "Title", title, [-20, 28], [250, 50], BODY, INK, True, "MiddleLeft"),
            label(name + "Blurb", blurb, [-20, -26], [250, 60], SMALL - 4, INK, False, "MiddleLeft"),
            button(name + "GetButton", "button_primary", [185, 0], [150, 84], children=[
                node(name + "PriceCoin", [-40, 4], [44, 44], comps=[image("coin")]),
                label(name + "Price", str(price), [18, 4], [80, 56], BODY, WHITE, True, "MiddleLeft")]),
        ])
    return window("ShopView", 30, [
        panel("panel", [620, 880], [
            header("SHOP", 390),
            node("balance", [0, 280], [300, 70], children=[
                node("coinIcon", [-70, 0], [60, 60], comps=[image("coin")]),
                label("coinCount", "0", [40, 0], [170, 60], HEADING, INK, True, "MiddleLeft")]),
            row("hint", "btn_hint", "Hint", "Takes a matching tile for you", 50, 150),
            row("backstep", "btn_backstep", "Undo", "Puts your last tile back", 100, -10),
            row("refresh", "btn_refresh", "Shuffle", "Deals the board's pictures again", 150, -170),
            text_button("closeButton", "button_secondary", [0, -330], [300, 100], "CLOSE", HEADING),
        ]),
    ])


# The game's two web pages, opened by the settings window's buttons and by its link line.
PRIVACY_URL = "https://tilestack.github.io/privacy/"
TERMS_URL = "https://tilestack.github.io/terms/"


def setting_view():
    def switch(name, sprite, caption, y, extra=None):
        knob = icon_button(name, sprite, [170, 0], crossed=True)
        knob["components"] += extra or []
        return node(name + "Row", [0, y], [500, 120], children=[
            label(name + "Label", caption, [-90, 0], [300, 60], HEADING, INK, True, "MiddleLeft"), knob])
    links = node("legalLine", [0, -218], [540, 50], comps=[
        {"type": "RichText", "text": "Read our <a href=terms>Terms</a> and <a href=privacy>Privacy</a> online",
         "fontSize": SMALL, "color": INK, "alignment": "MiddleCenter",
         "termsUrl": TERMS_URL, "privacyUrl": PRIVACY_URL}])
    return window("SettingView", 30, [
        panel("panel", [620, 820], [
            header("SETTINGS", 360),
            switch("musicBtn", "btn_music", "Music", 250),
            switch("soundBtn", "btn_sound", "Sound", 130),
            switch("motionBtn", "btn_motion", "Motion", 10, extra=[{"type": "MotionSwitch"}]),
            text_button("privacyViewBtn", "button_secondary", [0, -90], [420, 90], "PRIVACY NOTICE", BODY,
                        extra=[{"type": "OpenWindowButton", "windowName": "PrivacyView"}]),
            text_button("termsBtn", "button_secondary", [-110, -160], [200, 60], "TERMS", SMALL),
            text_button("privacyBtn", "button_secondary", [110, -160], [200, 60], "PRIVACY", SMALL),
            links,
            text_button("closeBtn", "button_primary", [0, -310], [300, 100], "CLOSE", HEADING),
        ]),
    ], extra_comps={"privacyUrl": PRIVACY_URL, "termsUrl": TERMS_URL})


PRIVACY = (
    "tilestack keeps your progress on this device only: your levels, stars, coins, props "
    "and settings are stored in the game's own data folder, and the level file is "
    "enciphered.\n\n"
    "The game collects no personal data, shows no advertising, has no accounts and sends "
    "nothing over the network. It has no in-app purchases: coins are earned by playing.\n\n"
    "The Terms and Privacy buttons in the settings open our web pages in your browser; "
    "what that site sees is up to your browser.\n\n"
    "To delete everything, remove the game's data folder or uninstall the game.")


def privacy_view():
    return window("PrivacyView", 40, [
        panel("panel", [640, 1060], [
            header("PRIVACY", 480),
            label("privacyText", PRIVACY, [0, 20], [560, 820], SMALL, INK, False, "UpperLeft"),
            text_button("backBtn", "button_primary", [0, -445], [300, 100], "BACK", HEADING),
        ]),
    ])


def prop_offer_view():
    return window("PropOfferView", 30, [
        panel("panel_small", [580, 560], [
            header("OUT OF PROPS", 230),
            node("offerIcon", [-195, 100], [110, 110], comps=[image("btn_hint")]),
            label("offerTitle", "Hint", [55, 125], [380, 56], HEADING, INK, True, "MiddleLeft"),
            label("offerBlurb", "Takes a matching tile for you", [55, 74], [380, 44], SMALL - 4, INK, False, "MiddleLeft"),
            node("priceRow", [0, -12], [420, 70], children=[
                label("priceCaption", "One more for", [-70, 0], [240, 56], BODY, INK, False, "MiddleRight"),
                node("priceCoin", [80, 0], [56, 56], comps=[image("coin")]),
                label("offerPrice", "50", [168, 0], [100, 60], HEADING, INK, True, "MiddleLeft")]),
            label("offerCoins", "You have 0", [0, -72], [420, 44], SMALL, INK, False),
            label("offerNote", "Not enough coins: win stars to earn more", [0, -118], [520, 40], SMALL - 2, CORAL, True,
                  active=False),
            text_button("closeButton", "button_secondary", [-130, -200], [220, 96], "CLOSE", BODY + 4),
            text_button("buyButton", "button_primary", [130, -200], [220, 96], "BUY", BODY + 4),
        ]),
    ])


def stats_view():
    def row(name, caption, y, value_size=BODY, value_width=300):
        return node(name + "Row", [0, y], [560, 54], children=[
            label(name + "Label", caption, [-140, 0], [280, 50], BODY, INK, True, "MiddleLeft"),
            label(name + "Value", "0", [280 - value_width / 2, 0], [value_width, 50], value_size, INK, False,
                  "MiddleRight")])

    def wins(stars, x):
        picture = stars_row("winsStars%d" % stars, stars, [0, 18], 34, 36)
        picture.pop("active", None)  # every count shows its own picture here
        return node("winsWith%d" % stars, [x, 0], [170, 90], children=[
            picture, label("winsWithStars%d" % stars, "0", [0, -26], [160, 44], BODY, INK, True)])

    def bar(k):
        x = -220 + (k - 1) * 110
        return [node("bar%d" % k, [x, -100], [64, 6], comps=[image(color="#FFC83D"),
                                                              {"type": "UICornerRadius", "cornerRadius": 0.2}]),
                label("barValue%d" % k, "0", [x, -75], [100, 36], SMALL, INK, True)]

    def block(k):
        x = -220 + (k - 1) * 110
        first = (k - 1) * 60 + 1
        caption = "%d-%d" % (first, first + 59) if k < 5 else "%d+" % first
        return [label("blockName%d" % k, caption, [x, -140], [108, 36], SMALL - 4, INK, True),
                label("blockRate%d" % k, "—", [x, -178], [108, 36], SMALL, INK)]

    chart_bars = [n for k in range(1, 6) for n in bar(k)]
    chart_blocks = [n for k in range(1, 6) for n in block(k)]
    return window("StatsView", 30, [
        panel("panel", [640, 1080], [
            header("STATISTICS", 490),
            row("levelsWon", "Levels won", 385),
            row("timePlayed", "Time played", 331),
            row("bestCombo", "Best combo", 277),
            row("dailyStreak", "Daily streak", 223),
            row("propsUsed", "Props used", 169, SMALL - 2, 350),
            label("winsTitle", "Wins by stars", [0, 110], [560, 44], SMALL, INK, True),
            node("winsRow", [0, 45], [560, 90], children=[wins(1, -180), wins(2, 0), wins(3, 180)]),
            label("chartTitle", "Best stars per block of 60 levels", [0, -30], [560, 44], SMALL, INK, True),
            node("chartArea", [0, -170], [560, 200], comps=[image(color="#F2C89444"),
                                                            {"type": "UICornerRadius", "cornerRadius": 0.06}],
                 children=chart_bars),
            node("chartLegend", [0, -145], [560, 200], children=chart_blocks),
            label("rateTitle", "Win rate per block", [0, -365], [560, 36], SMALL - 4, INK),
            text_button("closeBtn", "button_primary", [0, -450], [300, 100], "CLOSE", HEADING),
        ]),
    ])


def link_view():
    return window("LinkView", 50, [
        panel("panel", [600, 440], [
            header("OPEN IN A BROWSER", 180),
            label("linkText", "This device could not open the page. Its address is:", [0, 75], [540, 90],
                  SMALL, INK),
            label("addressText", "", [0, -5], [560, 60], BODY, CORAL, True),
            text_button("closeBtn", "button_primary", [0, -140], [260, 96], "OK", HEADING),
        ]),
    ])


def guide_view():
    return window("GuideView", 25, [])


# --- cells ----------------------------------------------------------------------------

def level_cell():
    return node("LevelItemPrefab", size=[150, 150], comps=[{"type": "GridItem"}, {"type": "LevelItem"}], children=[
        node("lockedBg", size=[150, 150], comps=[image("level_cell_locked", raycast=True)], children=[
            node("lockIcon", [0, 0], [56, 56], comps=[image("icon_lock", color="#FFFFFFAA")])]),
        node("bg", size=[150, 150], comps=[image("level_cell", raycast=True),
                                             {"type": "ChangeUICornerRaduis", "cornerRadius": 24, "crop": 0}]),
        label("level", "", [0, 16], [140, 70], TITLE - 4, INK, True),
        star_list([0, -40], 38, 40, lift=6),
    ])


def background_cell():
    return node("BackgroundItemPrefab", size=[200, 260], comps=[{"type": "GridItem"}, {"type": "BackgroundItem"}], children=[
        node("frame", size=[200, 260], comps=[image("level_cell", raycast=True)]),
        node("bgThumb", [0, 0], [176, 236], comps=[image("bg_meadow_thumb"), {"type": "UICornerRadius", "cornerRadius": 0.15}]),
        label("levelToUnlock", "LEVEL1", [0, -70], [180, 50], BODY, INK, True, children=[
            node("lock", [0, 120], [72, 72], comps=[image("icon_lock")])]),
        node("chosenMark", [70, 100], [64, 64], active=False, comps=[image("chosen_mark")]),
    ])


BACKGROUNDS = [("meadow", 1), ("ocean", 10), ("sunset", 30), ("night", 60), ("candy", 100), ("forest", 150)]


def background_config():
    return {"BgInfoList": [{"bgId": i + 1, "unlockLevel": lvl, "bgSpriteIcon": "bg_%s_thumb" % n,
                            "bgSpriteImage": "bg_%s" % n} for i, (n, lvl) in enumerate(BACKGROUNDS)]}


# --- the game scene -------------------------------------------------------------------

def top_bar():
    return node("topBar", [0, -100], [720, 200], anchor=[0, 1], children=[
        node("coinPill", [-250, 40], [190, 64], comps=[image("loading_track")], children=[
            node("coinIcon", [-70, 0], [60, 60], comps=[image("coin")]),
            label("currencyCount", "0", [22, 0], [120, 56], BODY + 2, INK, True, "MiddleLeft")]),
        label("completeLevel", "LEVEL 1", [20, 40], [260, 60], HEADING - 4, INK, True),
        icon_button("pauseGameBtn", "btn_pause", [290, 40], size=100),
        node("slider", [-40, -44], [460, 34], comps=[image("loading_track"), {"type": "Slider", "interactable": False, "value": 1}],
             children=[node("Fill", size=[452, 26], comps=[image("loading_fill", fillAmount=1)])]),
        star_list([250, -44], 44, 46, size=[150, 50]),
    ])


def prop_button(name, sprite, x):
    return button(name, sprite, [x, 0], [104, 104], children=[
        node(name.replace("Btn", "CountBadge"), [38, 38], [46, 46], comps=[image("badge")], children=[
            label(name.replace("Btn", "Count"), "0", [0, 1], [46, 42], SMALL, WHITE, True)])])


def game_hud():
    return node("gameView", size=[720, 1280], comps=[{"type": "ScreenRect"}], children=[
        top_bar(),
        # Over the board, between the timer and the top row of tiles.
        node("lessonLine", [0, 420], [660, 84], active=False, comps=[image("lesson_pill")], children=[
            label("lessonText", "", [0, 2], [640, 70], SMALL + 2, WHITE, True)]),
        # Just above the tray's right end (the tray is a world object at y -4.52).
        node("comboBadge", [250, -332], [170, 84], active=False, comps=[image("combo_pill")], children=[
            label("comboLabel", "", [0, 3], [160, 72], HEADING + 4, WHITE, True)]),
        # Under the tile box on every shape: at the screen's bottom edge it would leave a
        # wide gap on a tall phone.
        node("propBar", [0, -576], [720, 130], comps=[{"type": "WorldAnchor", "target": "tileBox", "offset": [0, -124]}],
             children=[
            prop_button("hintBtn", "btn_hint", -200),
            prop_button("backstepBtn", "btn_backstep", 0),
            prop_button("refreshBtn", "btn_refresh", 200),
            node("guideFinger", [0, 200], [96, 120], active=False, comps=[image("pointer")]),
        ]),
    ])


def page_title(name, caption):
    return node(name + "Bar", [0, -90], [720, 120], anchor=[0, 1], children=[
        label(name, caption, [0, 0], [640, 80], TITLE, WHITE, True)])


def grid(name, columns, cell, spacing, size, template, y):
    return node(name, [0, y], size, comps=[image(color="#FFFBF255", raycast=True),
                                          {"type": "UICornerRadius", "cornerRadius": 0.08},
                                          {"type": "GridView", "columns": columns, "cellSize": cell, "spacing": spacing,
                                           "padding": [12, 12, 16, 16],
                                           "cellTemplates": {template: "Prefabs/Cells/" + template}}])


def corner_button(name, sprite, x, caption, behaviour):
    """A round button along the top edge of the home page, `x` from the middle."""
    corner = node(name + "Corner", [x, -90], [130, 160], anchor=[0, 1],
                  children=[icon_button(name, sprite, [0, 10], caption, size=96)])
    corner["children"][0]["components"].append(behaviour)
    return corner


def rest_view():
    home = node("home", size=[720, 1280], comps=[{"type": "ScreenRect"}], children=[
        node("logoTile", [0, 360], [150, 164], comps=[image("tile_body")], children=[
            node("logoFace", size=[150, 164], comps=[image("tile_bg")]),
            node("logoEmoji", [0, 8], [104, 104], comps=[image("apple")])]),
        label("title", "tilestack", [0, 200], [640, 120], 88, WHITE, True),
        label("subtitle", "match three, clear the board", [0, 125], [640, 50], BODY, WHITE),
        button("startBtn", "button_primary", [0, -40], [480, 120], children=[
            node("startBtnLabel", [0, 4], [450, 100], comps=[text("START", BODY + 6, WHITE, True), {"type": "StartLabel"}])]),
        icon_button("shopBtn", "btn_shop", [-90, -210], "SHOP"),
        icon_button("settingBtn", "btn_gear", [90, -210], "SETTINGS"),
        # The day's challenge, in the top right corner, with the streak of days won on its badge.
        node("dailyBtnCorner", [280, -90], [130, 160], anchor=[0, 1], children=[
            button("dailyBtn", "button_round", [0, 10], [96, 96], children=[
                node("dailyBtnFlame", [0, 2], [64, 64], comps=[image("fire")]),
                node("dailyStreakBadge", [36, 36], [46, 46], active=False, comps=[image("badge")], children=[
                    label("dailyStreak", "0", [0, 1], [46, 40], SMALL, WHITE, True)]),
                label("dailyBtnCaption", "DAILY", [0, -72], [200, 40], SMALL, WHITE, True)])]),
        # Where a save that failed or a file kept aside is told, once.
        node("saveNotice", [0, -400], [660, 80], comps=[text("", SMALL, WHITE, True), {"type": "SaveNoticeLine"}]),
        corner_button("statsBtn", "btn_stats", -280, "STATS", {"type": "OpenWindowButton", "windowName": "StatsView"}),
        # Desktop only: the button hides itself in the browser.
        corner_button("layoutEditorBtn", "btn_layouts", -140, "EDITOR", {"type": "LayoutEditorButton"}),
    ])
    level = node("level", size=[720, 1280], active=False, comps=[{"type": "ScreenRect"}], children=[
        page_title("levelTitle", "LEVELS"),
        grid("levelGridView", 4, [150, 150], [12, 14], [660, 900], "LevelItemPrefab", 20),
    ])
    backgrounds = node("bgImage", size=[720, 1280], active=False, comps=[{"type": "ScreenRect"}], children=[
        page_title("bgTitle", "BACKGROUNDS"),
        grid("bgGridView", 3, [200, 260], [12, 16], [660, 900], "BackgroundItemPrefab", 20),
    ])
    tabs = node("tabBar", [0, 100], [720, 170], anchor=[0, -1], children=[
        icon_button("homeBtn", "btn_home", [-200, 10], "HOME"),
        icon_button("levelBtn", "btn_levels", [0, 10], "LEVELS"),
        icon_button("bgIamgeBtn", "btn_picture", [200, 10], "SCENES"),
    ])
    return node("restView", size=[720, 1280], comps=[{"type": "ScreenRect"}], children=[home, level, backgrounds, tabs])


def audio():
    def source(name, clip, loop=False):
        c = {"type": "AudioSource", "clip": clip}
        if loop: c["loop"] = True
        return node(name, comps=[c])
    return node("AudioManager", comps=[{"type": "AudioManager"}], children=[
        source("btnClick", "ButtonClick"), source("tileClick", "TileTap"),
        source("mergeSound", "MergeChime"), source("bgMusic", "CalmLoop", True)])


def game_scene():
    return {"roots": [
        node("Main Camera", comps=[{"type": "Camera", "orthographicSize": 6.4, "backgroundColor": "#3B2A20"},
                                   {"type": "CameraCtrl", "designWidth": 720, "designHeight": 1280}]),
        node("BackgroundCanvas", comps=[{"type": "Canvas", "sortingOrder": -10}], children=[
            node("gameBg", size=[720, 1600], comps=[image("bg_meadow"), {"type": "ScreenCover"}])]),
        node("TouchInputCtrl", comps=[{"type": "TouchInputCtrl"}]),
        {"name": "Board", "template": "Prefabs/Board"},
        # The tile picker joins the board only where there is a player; the level printer
        # deals the same board with nobody to tap it.
        node("GameTouchCtrl", comps=[{"type": "GameTouchCtrl"}]),
        node("guideFinger2", active=False, comps=[{"type": "SpriteRenderer", "sprite": "pointer", "order": 20000}]),
        node("Feedback", comps=[{"type": "MergeEffects"}, {"type": "DangerCues"}, {"type": "LessonCues"}]),
        node("Stats", comps=[{"type": "StatsRecorder"}]),
        audio(),
        node("UI", comps=[
            {"type": "Canvas", "sortingOrder": 0},
            {"type": "GameView", "totalMinutesToCompleteGame": [3, 3, 3, 3.5, 3.5, 3.5]},
            {"type": "LevelCtrl", "mGridView": "levelGridView"},
            {"type": "BackgroundCtrl", "mGridView": "bgGridView", "gameBg": "gameBg",
             "config": "data/BackgroundImageConfig.json"},
            {"type": "DesktopKeys"},
            {"type": "DailyView"},
        ], children=[game_hud(), daily_hud(), rest_view()]),
    ]}


# --- the layout editor ----------------------------------------------------------------

def layout_editor_scene():
    def small(name, caption, pos, size, sprite="button_secondary"):
        return text_button(name, sprite, pos, size, caption, SMALL)
    top = node("editorTop", [0, -105], [720, 210], anchor=[0, 1], children=[
        icon_button("backBtn", "btn_back", [-295, 40], size=90),
        label("editorTitle", "LAYOUT EDITOR", [0, 40], [440, 70], HEADING, WHITE, True),
        small("clearBtn", "CLEAR", [280, 40], [130, 76]),
        node("infoPill", [0, -50], [700, 96], comps=[image("lesson_pill")], children=[
            label("countsLine", "", [0, 20], [670, 40], SMALL - 2, WHITE, True),
            label("statusLine", "", [0, -20], [670, 40], SMALL - 2, WHITE, True)]),
    ])
    bottom = node("editorBottom", [0, 130], [720, 260], anchor=[0, -1], children=[
        small("ruleBtn", "RULE", [-170, 70], [330, 90]),
        icon_button("fewerFloorsBtn", "button_round", [45, 70], size=84),
        label("fewerFloorsSign", "-", [45, 74], [84, 84], TITLE, INK, True),
        label("floorsLabel", "3 floors", [155, 70], [150, 60], BODY - 4, WHITE, True),
        icon_button("moreFloorsBtn", "button_round", [265, 70], size=84),
        label("moreFloorsSign", "+", [265, 74], [84, 84], TITLE, INK, True),
        small("editFloorBtn", "FLOOR 1", [-240, -40], [190, 90]),
        text_button("saveBtn", "button_primary", [-20, -40], [200, 90], "SAVE", BODY),
        text_button("myLayoutsBtn", "button_secondary", [222, -40], [256, 90], "MY LAYOUTS: OFF", SMALL - 4),
    ])
    return {"roots": [
        node("Main Camera", comps=[{"type": "Camera", "orthographicSize": 6.4, "backgroundColor": "#3B2A20"},
                                   {"type": "CameraCtrl", "designWidth": 720, "designHeight": 1280}]),
        node("BackgroundCanvas", comps=[{"type": "Canvas", "sortingOrder": -10}], children=[
            node("gameBg", size=[720, 1600], comps=[image("bg_meadow"), {"type": "ScreenCover"}])]),
        {"name": "Board", "template": "Prefabs/Board"},
        audio(),
        node("UI", comps=[{"type": "Canvas", "sortingOrder": 0}, {"type": "ScreenRect"}, {"type": "LayoutEditor"}],
             size=[720, 1280], children=[top, bottom]),
    ]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("assets/Scenes/Game.json", game_scene())
    write("assets/Scenes/LayoutEditor.json", layout_editor_scene())
    for make in (settle_view, pause_view, reward_view, shop_view, setting_view, privacy_view, guide_view,
                 prop_offer_view, link_view, stats_view, daily_result_view):
        w = make()
        write("assets/Prefabs/Windows/%s.json" % w["name"], w)
    write("assets/Prefabs/Cells/LevelItemPrefab.json", level_cell())
    write("assets/Prefabs/Cells/BackgroundItemPrefab.json", background_cell())
    write("assets/data/BackgroundImageConfig.json", background_config())


if __name__ == "__main__":
    main()
