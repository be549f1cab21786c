"""The texts of a language file, found by their lines' roles, and whether a text a screen reader
reads is one of them, with its placeholders filled in."""

import re

# Roles of the lines that the checks name.
MOVES_AND_TIME = "moves-and-time"
HINTS_USED = "hints-used"
ONE_MOVE_AND_TIME = "one-move-and-time"
ONE_HINT_USED = "one-hint-used"
DECIMAL_SIGN = "decimal-sign"
FIRST_RECORD = "first-record"
PAR_OF_SOLVE = "par-of-solve"


class LanguageTexts:
    """Every line of one language file by its role, and patterns that match each with any values
    in place."""

    def __init__(self, lines, roles):
        self.lines = lines
        self._numbers = {role: number for number, role in enumerate(roles)}
        self._patterns = [_pattern(line) for line in lines if line.strip()]

    @classmethod
    def read(cls, path, roles_path):
        """The file's lines, and the roles' names one a line in the same order, as the build
        lists them."""
        with open(path, encoding="utf-8") as file:
            lines = file.read().split("\n")
        with open(roles_path, encoding="utf-8") as file:
            roles = file.read().split()
        return cls(lines, roles)

    def line(self, role):
        return self.lines[self._numbers[role]]

    def filled(self, role, *values):
        text = self.line(role)
        for i, value in enumerate(values, start=1):
            text = text.replace(f"%{i}", str(value))
        return text

    def says(self, text):
        """Whether each line of the text is one of the file's lines, its placeholders filled with
        anything: a tooltip of two lines is read as both."""
        return all(
            any(pattern.fullmatch(line) for pattern in self._patterns) for line in text.split("\n")
        )

    def number_in(self, role, text):
        """The value of the line's %1 where the line, its values filled, stands in the text, or
        None: the text may say more around it."""
        parts = re.split(r"(%\d)", self.line(role))
        pattern = "".join(
            r"(\d+)" if part == "%1" else r"\d+" if re.fullmatch(r"%\d", part) else re.escape(part)
            for part in parts
        )
        found = re.search(pattern, text)
        return int(found.group(1)) if found else None

    def score_line(self, moves, hints, first_record):
        """The win dialog's score line for a game of these moves and hints, its time left open:
        minutes and seconds, with a fraction after the language's decimal sign, and the par beside
        them or not, as the solver found it in time."""
        text = self.filled(ONE_MOVE_AND_TIME if moves == 1 else MOVES_AND_TIME, moves, "%TIME%")
        text += "%PAR%"
        if hints > 0:
            text += " " + self.filled(ONE_HINT_USED if hints == 1 else HINTS_USED, hints)
        if first_record:
            text += " \u2014 " + self.line(FIRST_RECORD)
        time = r"\d+:\d\d(" + re.escape(self.line(DECIMAL_SIGN)) + r"\d{1,2})?"
        par = "(" + re.escape(" " + self.line(PAR_OF_SOLVE)).replace(re.escape("%1"), r"\d+") + ")?"
        pattern = re.escape(text).replace(re.escape("%TIME%"), time)
        return re.compile(pattern.replace(re.escape("%PAR%"), par))


def _pattern(line):
    parts = re.split(r"%\d", line)
    return re.compile(".+".join(re.escape(part) for part in parts), re.DOTALL)
