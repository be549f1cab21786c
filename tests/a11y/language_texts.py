"""The texts of a language file, and whether a text a screen reader reads is one of them, with its
placeholders filled in."""

import re

# Lines of the file, 1-based, that the checks name.
WIN_MESSAGE = 1
MOVES_AND_TIME = 9
HINTS_USED = 10
ONE_MOVE_AND_TIME = 51
ONE_HINT_USED = 52
DECIMAL_SIGN = 62
FIRST_RECORD = 63


class LanguageTexts:
    """Every line of one language file, and patterns that match each with any values in place."""

    def __init__(self, lines):
        self.lines = lines
        self._patterns = [_pattern(line) for line in lines if line.strip()]

    @classmethod
    def read(cls, path):
        with open(path, encoding="utf-8") as file:
            return cls(file.read().split("\n"))

    def line(self, number):
        return self.lines[number - 1]

    def filled(self, number, *values):
        text = self.line(number)
        for i, value in enumerate(values, start=1):
            text = text.replace(f"%{i}", str(value))
        return text

    def says(self, text):
        """Whether the text is one of the file's lines, its placeholders filled with anything."""
        return any(pattern.fullmatch(text) for pattern in self._patterns)

    def score_line(self, moves, hints, first_record):
        """The win dialog's score line for a game of these moves and hints, its time left open:
        minutes and seconds, with a fraction after the language's decimal sign."""
        text = self.filled(ONE_MOVE_AND_TIME if moves == 1 else MOVES_AND_TIME, moves, "%TIME%")
        if hints > 0:
            text += " " + self.filled(ONE_HINT_USED if hints == 1 else HINTS_USED, hints)
        if first_record:
            text += " \u2014 " + self.line(FIRST_RECORD)
        time = r"\d+:\d\d(" + re.escape(self.line(DECIMAL_SIGN)) + r"\d{1,2})?"
        return re.compile(re.escape(text).replace(re.escape("%TIME%"), time))


def _pattern(line):
    parts = re.split(r"%\d", line)
    return re.compile(".+".join(re.escape(part) for part in parts), re.DOTALL)
