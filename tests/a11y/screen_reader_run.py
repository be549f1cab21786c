"""A screen reader's user plays one game on the accessibility bus: the splash, the chooser, a
board, its key help, a solved board and the win dialog, each checked for what a reader says of it,
until the win dialog's exit button ends the program."""

import argparse
import os
import pathlib
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import atspi_view
import board_reading
from board_reading import Shift
from checks import Checks
from language_texts import LanguageTexts

PRESS = atspi_view.PRESS

# Generous, for a loaded machine: a passing run waits far less.
WINDOW_TIMEOUT = 20
REST_TIMEOUT = 10
EXIT_TIMEOUT = 15
# A board unchanged on the bus this long is not sliding: a slide takes 150 ms.
STILL_SECONDS = 0.6

# Roles of the language file's lines that name what the run looks for.
SHIFT_LINES = {
    board_reading.COLUMN_UP: "shift-column-up",
    board_reading.COLUMN_DOWN: "shift-column-down",
    board_reading.ROW_LEFT: "shift-row-left",
    board_reading.ROW_RIGHT: "shift-row-right",
}
WIN_MESSAGE = "win-message"
EXIT_BUTTON = "exit-button"
TILE_DESCRIPTION = "tile-description"
# A tile's name, in its home place or away from it.
TILE_NAMES = ("tile-in-place", "tile-out-of-place")
PREVIEW_NAME = "preview-name"
NEXT_PAGE = "next-page"
THUMBNAIL_DESCRIPTION = "thumbnail-description"
NEW_GAME_BUTTON = "new-game-button"
START_BUTTON = "splash-picture"
KEY_HELP_TITLE = "key-help-title"
BOARD_SOLVED = "board-solved"

# A board has at most this many columns, and rows.
MOST_LINES = 7

# The game's name, which no language translates.
PRODUCT_NAME = "Quilterama"

# Roles a control may have, by whether a press does something: a screen reader offers a press only
# where the role says it can be pressed.
PRESSABLE_ROLES = {"push button", "radio button"}
STILL_ROLES = {"label", "image"}
# What holds controls and decorates the screens: Qt's client areas and the drawn borders.
CONTAINER_ROLES = {"filler", "frame", "panel", "window"}

# What a screen reader needs and does not get yet, by a key of pending() and the reason: each of
# these is checked and its failure reported as expected. Delete a line to make its check required.
PENDING = {}

# A word of a line's arrows shorter than this names nothing by itself.
SHORTEST_NAMING_WORD = 3


class Run:
    """One program on the bus, the language file it should speak, and the checks made so far."""

    def __init__(self, pid, texts, pictures, checks):
        self.pid = pid
        self.texts = texts
        self.pictures = pictures
        self.checks = checks
        self.application = atspi_view.find_application(pid, WINDOW_TIMEOUT)
        if self.application is None:
            raise SystemExit("the program did not appear on the accessibility bus")
        self.moves = 0
        self.hints = 0
        self.heard = atspi_view.Heard()
        # How much a screen reader had been told before the solving press.
        self.solving_mark = 0

    def windows(self):
        return atspi_view.windows(self.application)

    def wait_for_window(self, screen, test, awaited):
        """The first shown window that passes the test; the run cannot go on without it."""
        window = atspi_view.wait_for(
            lambda: next((w for w in self.windows() if w.node.showing and test(w)), None),
            WINDOW_TIMEOUT,
        )
        if window is None:
            self.checks.fail_step(
                screen, f"no window of the program showed {awaited}", self.windows()
            )
        return window

    def window_with(self, screen, name):
        return self.wait_for_window(
            screen, lambda w: bool(w.named(name)), f"a control named {name!r}"
        )

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)

    # What holds on every screen.

    def check_screen(self, screen, window, language_of_labels=True):
        """Every control shown has a role and a name; language_of_labels False leaves the labels'
        language to a check of their own."""
        self.checks.begin(screen, window)
        for node in window.shown():
            self.check_control(node, language=language_of_labels or node.role != "label")
        self.check_focus()

    def check_control(self, node, language=True):
        if node.role in CONTAINER_ROLES and PRESS not in node.actions:
            return
        label = f"{node.role} {node.name!r}"
        self.checks.require(node.role not in ("unknown", "invalid"), f"{label} has a role")
        self.checks.require(
            node.name.strip() != "", f"the {node.role} at {node.extents} has a name"
        )
        pressable = PRESS in node.actions
        roles = PRESSABLE_ROLES if pressable else STILL_ROLES
        self.checks.require(
            node.role in roles,
            f"{label} is a {'control to press' if pressable else 'text or picture'} by its role",
        )
        if language and node.name and not self.in_the_language(node.name):
            self.checks.require(False, f"{label}: the name is in the chosen language")
        if node.description:
            self.checks.require(
                self.texts.says(node.description),
                f"{label}: the description {node.description!r} is in the chosen language",
            )

    def in_the_language(self, name):
        return self.texts.says(name) or name in self.pictures or name == PRODUCT_NAME

    def check_focus(self):
        """Whatever holds the focus, in any of the program's windows, has a name to read."""
        for window in self.windows():
            for node in window.focused():
                self.checks.require(
                    node.name.strip() != "", f"the focused {node.role} has a name"
                )

    # The screens, in the order a player meets them.

    def splash(self):
        start = self.texts.line(START_BUTTON)
        window = self.window_with("splash", start)
        self.check_screen("splash", window, language_of_labels=False)
        self.check_splash_credits(window)
        window.named(start)[0].press()

    def check_splash_credits(self, window):
        credits = [
            n.name
            for n in window.shown()
            if n.role == "label" and n.name != PRODUCT_NAME and not self.texts.says(n.name)
        ]
        self.checks.require(
            not credits,
            "the splash's credits are read in the chosen language",
            f"not lines of the language file: {credits}",
        )

    def chooser(self):
        window = self.window_with("chooser", self.texts.line(NEXT_PAGE))
        self.check_screen("chooser", window)
        self.walk_chooser_focus(window)
        thumbnails = sorted(
            (n for n in window.shown() if n.description == self.texts.line(THUMBNAIL_DESCRIPTION)),
            key=lambda n: n.name,
        )
        if not thumbnails:
            self.checks.fail_step("chooser", "no thumbnail to press", self.windows())
        thumbnails[0].press()

    def walk_chooser_focus(self, window):
        """Tab goes through every control that takes the focus, and each one has a name when it
        holds it: the reader says something at every step."""
        focusable = {n.name for n in window.shown() if n.has(pyatspi.STATE_FOCUSABLE) and n.enabled}
        reached = set()
        for _ in range(len(focusable) + 1):
            self.key("Tab")
            focused = atspi_view.wait_for(self.focused_in_front, 2)
            if not self.checks.require(focused, "after Tab a control holds the focus"):
                return
            self.checks.require(focused.name.strip(), f"the focused {focused.role} has a name")
            reached.add(focused.name)
        self.checks.require(
            focusable <= reached,
            "Tab reaches every control of the chooser",
            f"never reached: {sorted(focusable - reached)}",
        )

    def focused_in_front(self):
        for window in self.windows():
            if window.active:
                return next((n for n in window.nodes if n.focused), None)
        return None

    def board(self):
        window = self.wait_for_window("board", lambda w: bool(self.tiles(w)), "the board's tiles")
        shape = self.board_shape(window)
        slots = self.wait_for_rest(shape, lambda s: s != board_reading.solved(*shape))
        if not slots:
            self.checks.fail_step(
                "board", f"no shuffled board at rest: {self.describe_board(shape)}", self.windows()
            )
        window = self.board_window()
        self.check_screen("board", window)
        return shape, slots

    def board_window(self):
        return next(w for w in self.windows() if self.tiles(w))

    def tiles(self, window):
        """The board's tiles with their home numbers (from 0), read from the part of a tile's name
        that names the tile, whatever news the name tells beside it."""
        found = []
        for node in window.shown():
            tile = node.description == self.texts.line(TILE_DESCRIPTION) and PRESS in node.actions
            numbers = [self.texts.number_in(role, node.name) for role in TILE_NAMES]
            number = next((n for n in numbers if n is not None), None)
            if tile and number is not None:
                found.append((number - 1, node))
        return found

    def arrows(self, window, columns, rows):
        """The board's arrow buttons by the shift each makes."""
        by_name = {}
        for shift in board_reading.every_shift(columns, rows):
            by_name[self.texts.filled(SHIFT_LINES[shift.kind], shift.line + 1)] = shift
        return {by_name[n.name]: n for n in window.shown() if n.name in by_name}

    def board_shape(self, window):
        """The columns and rows, counted by their arrows."""
        names = {n.name for n in window.shown()}

        def lines(kind):
            return sum(
                1
                for i in range(1, MOST_LINES + 1)
                if self.texts.filled(SHIFT_LINES[kind], i) in names
            )

        return lines(board_reading.COLUMN_UP), lines(board_reading.ROW_LEFT)

    def read_board(self, shape):
        window = self.board_window()
        tiles = [(home, n.extents[0], n.extents[1]) for home, n in self.tiles(window)]
        return board_reading.arrangement(tiles, *shape)

    def wait_for_rest(self, shape, test):
        """The arrangement once the tiles have stood still on their slots for a while and it passes
        the test, or None."""
        last = None
        since = time.monotonic()

        def settled():
            nonlocal last, since
            slots = self.read_board(shape)
            if slots != last:
                last, since = slots, time.monotonic()
                return None
            held = slots is not None and time.monotonic() - since >= STILL_SECONDS
            return slots if held and test(slots) else None

        return atspi_view.wait_for(settled, REST_TIMEOUT)

    def describe_board(self, shape):
        return f"tiles, by slot: {self.read_board(shape)}"

    def key_help(self):
        """F1 opens the list of keys, which a reader reads like any screen; Escape closes it."""
        title = self.texts.line(KEY_HELP_TITLE)

        def shown():
            return next((w for w in self.windows() if w.named(title)), None)

        self.key("F1")
        window = atspi_view.wait_for(shown, 3)
        self.checks.begin("key help", None)
        self.checks.require(window is not None, "the key help is on the bus")
        if window is not None:
            self.check_screen("key help", window)
        self.key("Escape")
        if window is not None:
            self.checks.require(
                atspi_view.wait_for(lambda: not shown(), 5), "Escape closes the key help"
            )

    def preview(self):
        """A tile's press shows the whole picture, which a reader can name and press away."""
        self.checks.begin("board", self.board_window())
        self.tiles(self.board_window())[0][1].press()
        name = self.texts.line(PREVIEW_NAME)
        window = self.window_with("preview", name)
        self.check_screen("preview", window)
        window.named(name)[0].press()
        hidden = atspi_view.wait_for(lambda: not self.board_window().named(name), 5)
        self.checks.require(hidden, "pressing the whole picture hides it")

    def keyboard(self, shape, slots):
        """The keyboard cursor and a shift by the keys; what a reader should hear of them."""
        self.checks.begin("board", self.board_window())
        before = self.focused_texts()
        self.key("h")
        self.hints += 1
        self.check_news("a hint names its move", before, self.hint_news)
        mark = len(self.heard.said)
        self.key("Right")
        self.check_cursor(shape, slots, mark)
        # A shift that solved the board would open the win dialog over the news: take the first
        # of the cursor's shifts (its row right or left, its column down) that leaves it unsolved.
        key, shift = next(
            (key, shift)
            for key, shift in (
                ("shift+Right", Shift(board_reading.ROW_RIGHT, 0)),
                ("shift+Left", Shift(board_reading.ROW_LEFT, 0)),
                ("shift+Down", Shift(board_reading.COLUMN_DOWN, 1)),
            )
            if board_reading.shifted(slots, shift, *shape) != board_reading.solved(*shape)
        )
        before = self.focused_texts()
        self.key(key)
        self.moves += 1
        expected = board_reading.shifted(slots, shift, *shape)
        moved = self.wait_for_rest(shape, lambda s: s == expected)
        self.checks.require(moved, f"{key} shifts the cursor's line", self.describe_board(shape))
        self.check_news(
            "the focused control says what the shift moved",
            before,
            lambda texts: self.names_shift(texts, shift),
        )
        return moved or self.read_board(shape)

    def focused_texts(self):
        """The focused control's name and text, and how much a screen reader had been told by
        then."""
        focused = self.focused_in_front()
        return (focused.name, focused.text) if focused else ("", ""), len(self.heard.said)

    def check_news(self, what, before, test):
        """The focused control's name or text changed from before to news that passes the test,
        and a screen reader was told so: the focus came to a control of that name, or the focused
        control's name changed to it."""
        texts_before, mark = before

        def news():
            texts = self.focused_texts()[0]
            return texts if texts != texts_before and test(texts) else None

        heard = atspi_view.wait_for(news, 2)
        self.checks.require(
            heard is not None, what, f"the focused control reads {self.focused_texts()[0]}"
        )
        self.check_told(what, mark, test)

    def check_told(self, what, mark, test):
        told = atspi_view.wait_for(lambda: any(test((t,)) for t in self.heard.since(mark)), 2)
        self.checks.require(
            told, f"a screen reader is told: {what}", f"told: {self.heard.since(mark)}"
        )

    def hint_news(self, texts):
        shape = self.board_shape(self.board_window())
        return any(self.names_shift(texts, s) for s in board_reading.every_shift(*shape))

    def names_shift(self, texts, shift):
        """Whether the texts name the shift in the words its arrow's name uses: the line's
        number, the word of its lines ("row") and of its way ("right"), in any order."""
        said = words(" ".join(texts))
        lines = {kind: words(self.texts.line(n)) for kind, n in SHIFT_LINES.items()}

        def only(kinds):
            """The words all these arrows' names have and no other arrow's name."""
            inside = set.intersection(*(lines[k] for k in kinds))
            return inside - set().union(*(lines[k] for k in lines if k not in kinds))

        axes = (board_reading.COLUMN_KINDS, board_reading.ROW_KINDS)
        axis = next(kinds for kinds in axes if shift.kind in kinds)
        # Short words ("a", "la") join words but name nothing.
        axis_words = {w for w in only(axis) if len(w) >= SHORTEST_NAMING_WORD}
        return str(shift.line + 1) in said and only([shift.kind]) | axis_words <= said

    def check_cursor(self, shape, slots, mark):
        """The focus is on the tile under the keyboard cursor, and its name says where it is and
        whether it is home. The key help's F1 showed the cursor on the top-left slot, and Right
        took it to the next."""
        focused = atspi_view.wait_for(self.focused_tile, 2)
        self.checks.require(
            focused is not None and focused[0] == slots[1],
            "the keyboard focus is on the cursor's tile",
            f"focused: {self.focused_in_front()}",
        )
        if focused is not None:
            name = focused[1].name
            self.check_told("the focus is on the cursor's tile", mark, lambda t: t[0] == name)
        columns, rows = shape
        count = columns * rows
        names = {home: n.name for home, n in self.tiles(self.board_window())}
        home_slots = {home: slot for slot, home in enumerate(slots)}
        placed = [names[h] for h in names if home_slots[h] == h]
        astray = [names[h] for h in names if home_slots[h] != h]
        says_place = all(re.search(rf"\b{count}\b", name) for name in names.values())
        # Home and astray tiles read differently once their numbers are taken out.
        wording = {re.sub(r"\d+", "#", name) for name in placed} & {
            re.sub(r"\d+", "#", name) for name in astray
        }
        self.checks.require(
            says_place and bool(astray) and not wording,
            "each tile's name says its number of the tiles and whether it is home",
            f"names: {sorted(names.values())}",
        )

    def focused_tile(self):
        focused = self.focused_in_front()
        if focused is None:
            return None
        tiles = self.tiles(self.board_window())
        return next(((h, n) for h, n in tiles if n.name == focused.name), None)

    def solve(self, shape, slots):
        """Presses the arrows of the shortest way home, each checked against the board it leaves;
        gives what the board read before the solving shift."""
        unsolved = self.board_texts()
        for shift in board_reading.way_home(slots, *shape):
            unsolved = self.board_texts()
            self.solving_mark = len(self.heard.said)
            self.arrows(self.board_window(), *shape)[shift].press()
            self.moves += 1
            expected = board_reading.shifted(slots, shift, *shape)
            reached = self.wait_for_rest(shape, lambda s, e=expected: s == e)
            said = f"the arrow of {shift} moves the board as it says"
            if not self.checks.require(reached, said, self.describe_board(shape)):
                self.checks.fail_step("board", "the board could not be solved", self.windows())
            slots = reached
        return unsolved

    def board_texts(self):
        """Everything a reader may hear of the board: its nodes' names, descriptions and texts."""
        window = self.board_window()
        nodes = [window.node, *window.nodes]
        return {t for n in nodes for t in (n.name, n.description, n.text) if t}

    def solved_board(self, shape, unsolved):
        window = self.board_window()
        self.check_screen("solved board", window)
        arrows = self.arrows(window, *shape).values()
        self.checks.require(
            all(not a.enabled for a in arrows), "the solved board's arrows are read as disabled"
        )
        # What a reader hears is the focused tile's name, which the solving shift changed. On a
        # slow run the win dialog may already have taken the focus, two seconds after the landing,
        # so the tile's name is read from the board and the focus only while the board has it.
        solved = self.texts.line(BOARD_SOLVED)
        read = atspi_view.wait_for(lambda: any(solved in t for t in self.board_texts() - unsolved), 5)
        focused = self.focused_texts()[0]
        new_game = self.texts.line(NEW_GAME_BUTTON)
        dialog_in_front = any(w.active and w.named(new_game) for w in self.windows())
        self.checks.require(
            read and (dialog_in_front or solved in " ".join(focused)),
            "the solved board is read as solved",
            f"the focused control reads {focused}",
        )
        self.check_told("the board is solved", self.solving_mark, lambda t: solved in t[0])

    def win_dialog(self):
        new_game = self.texts.line(NEW_GAME_BUTTON)
        window = self.window_with("win dialog", new_game)
        self.check_screen("win dialog", window)
        texts = [n.name or n.text for n in window.shown() if n.role == "label"]
        self.checks.require(
            self.texts.line(WIN_MESSAGE) in texts,
            "the win dialog's message is read",
            f"labels: {texts}",
        )
        # The player's first game sets the first record, unless a hint helped.
        score = self.texts.score_line(self.moves, self.hints, first_record=self.hints == 0)
        self.checks.require(
            any(score.fullmatch(t) for t in texts),
            f"the win dialog's score line is read: {score.pattern}",
            f"labels: {texts}",
        )
        exit_button = [n for n in window.named(self.texts.line(EXIT_BUTTON)) if PRESS in n.actions]
        if not exit_button:
            self.checks.fail_step("win dialog", "no exit button to press", [window])
        exit_button[0].press()

    def program_ends(self):
        self.checks.begin("end", None)
        self.checks.require(
            atspi_view.wait_for(lambda: not process_runs(self.pid), EXIT_TIMEOUT),
            "the program ends after its exit button",
        )


def words(text):
    """The words of a text in lower case, its placeholders left out."""
    return set(re.findall(r"\w+", re.sub(r"%\d", " ", text).lower()))


def process_runs(pid):
    """Whether the process is alive: a zombie has ended, waiting only for its parent."""
    try:
        stat = pathlib.Path(f"/proc/{pid}/stat").read_text()
    except FileNotFoundError:
        return False
    return stat.rsplit(")", 1)[1].split()[0] != "Z"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--language-file", required=True, help="the file the locale should choose")
    parser.add_argument("--roles", required=True, help="the roles of the file's lines, in order")
    args = parser.parse_args()
    folder = pathlib.Path(args.program).parent
    texts = LanguageTexts.read(folder / "configuracion" / args.language_file, args.roles)
    pictures = {p.name for p in (folder / "imagenes").iterdir()}
    strict = os.environ.get("QUILTERAMA_A11Y_PENDING") == "required"
    checks = Checks(PENDING, strict)
    run = Run(args.pid, texts, pictures, checks)
    try:
        run.splash()
        run.chooser()
        shape, slots = run.board()
        run.key_help()
        run.preview()
        slots = run.keyboard(shape, slots)
        unsolved = run.solve(shape, slots)
        run.solved_board(shape, unsolved)
        run.win_dialog()
        run.program_ends()
    except Checks.StepFailed:
        pass
    except GLib.GError as error:
        checks.lost(f"the bus gave no answer: {error.message}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
