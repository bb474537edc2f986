"""What a player does with the game window and the results window, step by
step, each checked against what the screen shows afterwards."""

import re

from harness import RESULTS_WINDOW_TITLE, StepFailed, check, check_equal, wait_until
from sight import FALLING_MIRROR, PERSONS, RISING_MIRROR, viewing_cells

PALETTE = PERSONS + RISING_MIRROR + FALLING_MIRROR + "終"
# Backgrounds: the window, a viewing cell, an inner cell
GREEN = (0, 128, 0)
MAGENTA = (255, 0, 255)
CYAN = (0, 255, 255)
EMPTY_TIME = "1:00:00"  # an empty entry of a list
WRONG_ANSWER_TITLE = "誤答"
RIGHT_ANSWER_TITLE = "正答"
RIGHT_ANSWER_TEXT = "おめでとう！　正解です。"
FINISH_TEXT = "[OK]をクリックして，誰かに解かせましょう。"
MISSING_PERSON_TEXT = "アルファベットをすべてセットしてください。"
CREATE_TITLE = "作成"
# The box shows its two lines broken at a line feed.
CREATE_TEXT = "アルファベットや鏡をセットしましょう。\nできたら「終」をクリックしてください。"


def wrong_answer_text(differing):
    return f"残念です！ {differing}ヵ所間違っています。"


def number_text(n):
    return f" {n}"


def cell_name(x, y):
    return f"bo{10 * x + y}"


def select(game, symbol):
    game.click(f"kigou{PALETTE.index(symbol)}")


def place(game, symbol, x, y):
    """Selects the symbol on the palette and presses the cell with it."""
    select(game, symbol)
    game.click_cell(x, y)
    game.wait_for_text(cell_name(x, y), symbol)
    readout = PALETTE.index(symbol)
    check_equal((game.text(f"kix{readout}"), game.text(f"kiy{readout}")),
                (number_text(x), number_text(y)), f"the readouts of {symbol} at ({x}, {y})")


def place_all(game, placement):
    for (x, y), symbol in sorted(placement.items(), key=lambda item: item[1]):
        place(game, symbol, x, y)


_CORNERS = {(0, 0), (0, 9), (9, 0), (9, 9)}


def captions(game):
    """{(x, y): caption} of the 96 cells of the board."""
    return {(x, y): game.text(cell_name(x, y))
            for x in range(10) for y in range(10) if (x, y) not in _CORNERS}


def shown_views(game):
    shown = captions(game)
    return {cell: shown[cell] for cell, _, _ in viewing_cells()}


def start_puzzle(game):
    """Starts a puzzle with 開始 and returns its mirrors, once shown."""
    game.click("kaisi")
    return wait_until(lambda: shown_inner_cells(game) or None, "the puzzle's mirrors")


def shown_inner_cells(game):
    shown = captions(game)
    return {(x, y): shown[(x, y)] for x in range(1, 9) for y in range(1, 9) if shown[(x, y)]}


def clock_seconds(game):
    text = game.text("jikan")
    match = re.fullmatch(r"Time: (\d+):(\d\d):(\d\d)", text)
    check(match, f"the clock shows {text!r}")
    hours, minutes, seconds = map(int, match.groups())
    return 3600 * hours + 60 * minutes + seconds


def time_display(seconds):
    return f"{seconds // 3600}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"


def wait_for_clock(game, seconds):
    wait_until(lambda: clock_seconds(game) >= seconds, f"the clock to reach {seconds} s")


def check_answer_wrong(game, differing):
    game.click("hyouka")
    game.answer_message(WRONG_ANSWER_TITLE, wrong_answer_text(differing))


def check_answer_right(game):
    """Presses 評価 on a right answer; returns the seconds the stopped clock shows."""
    game.click("hyouka")
    box, texts = game.wait_for_message(RIGHT_ANSWER_TITLE)
    check(RIGHT_ANSWER_TEXT in texts, f"the {RIGHT_ANSWER_TITLE!r} box shows {texts!r}")
    solved_in = clock_seconds(game)
    game.answer_message(RIGHT_ANSWER_TITLE, RIGHT_ANSWER_TEXT)
    return solved_in


class Results:
    """The results window's labels, found at their places."""

    def __init__(self, window):
        self.window = window

        def label(left, top):
            control = window.at(left, top)
            return None if control is None else control.text

        self.level = label(128, 8)
        self.ranks = [label(16, 48 + 30 * k) for k in range(5)]
        self.names = [label(64, 48 + 30 * k) for k in range(5)]
        self.times = [label(184, 48 + 30 * k) for k in range(5)]
        self.run_ranks = [label(144, 208 + 30 * k) for k in range(3)]
        self.run_times = [label(184, 208 + 30 * k) for k in range(3)]
        self.new_time = label(32, 264)
        self.prompt = label(8, 312)
        self.name_box = window.at(104, 336, role="text")
        self.back = window.at(216, 336, role="push button")
        self.reset = window.at(216, 8, role="push button")

    def check_layout(self):
        check_equal(self.ranks, [number_text(k) for k in range(1, 6)], "the ranks")
        check_equal(self.run_ranks, ["１", " 2", " 3"], "the run's ranks")
        check(self.back is not None and self.back.text == "戻る", "no 戻る button")
        check(self.reset is not None and self.reset.text == "初期化", "no 初期化 button")

    def prompt_row(self):
        """The row the name prompt asks for: " 3番です。…" is row 2."""
        match = re.fullmatch(r" (\d)番です。名前を入力して下さい。", self.prompt or "")
        if not match:
            raise StepFailed(f"the name prompt reads {self.prompt!r}")
        return int(match.group(1)) - 1


def read_results(game):
    return Results(game.results_window())


def type_character(game, row, wanted):
    """Types the last character of `wanted` and waits until the row shows
    all of it. xdotool types a character the keyboard lacks through a key it
    maps for it and maps back; a game slow to read the new mapping (under the
    sanitizers, on a busy machine) may take the key for another character or
    none, so a character that does not show is taken back and typed again."""
    for attempt in range(3):
        game.session.type_text(wanted[-1])
        try:
            wait_until(lambda: read_results(game).names[row] == wanted,
                       f"the typed name {wanted!r} in row {row + 1}",
                       timeout=10)
            return
        except StepFailed:
            shown = read_results(game).names[row]
            if attempt == 2:
                raise
            if shown != wanted[:-1]:
                game.session.press_key("BackSpace")


def enter_name(game, name):
    """Types the name into the results window's box, where its row shows it
    as typed, and leaves the window with Enter."""
    results = read_results(game)
    check(results.name_box is not None, "the results window shows no name box")
    game.click_control(results.name_box)
    row = results.prompt_row()
    for typed in range(1, len(name) + 1):
        type_character(game, row, name[:typed])
    game.session.press_key("Return")
    game.wait_for_window_gone(RESULTS_WINDOW_TITLE)


def leave_results(game):
    results = read_results(game)
    game.click_control(results.back)
    game.wait_for_window_gone(RESULTS_WINDOW_TITLE)


def check_results_of_first_time(game, solved_in, level_name):
    """The results window after a solve at a level with an empty ranking."""
    results = read_results(game)
    results.check_layout()
    shown = time_display(solved_in)
    check_equal(results.level, level_name, "the level")
    check_equal(results.new_time, shown, "the new time (jikan9)")
    check_equal(results.prompt, " 1番です。名前を入力して下さい。", "the prompt (Label6)")
    check_equal(results.names[0], "ここです！", "the new entry's name")
    check_equal(results.times, [shown] + [EMPTY_TIME] * 4, "the ranking's times")
    check_equal(results.run_times, [shown, EMPTY_TIME, EMPTY_TIME], "the run's times")
