"""The checks of a run and what they found: each failure with the accessible tree of the screen it
was on, the pending checks' expected failures with their reasons, and one closing count."""


class Checks:
    """Checks made screen by screen; a pending one fails as expected until its key is removed from
    the table of pending checks (or every one is made required)."""

    class StepFailed(Exception):
        """The run cannot go on from this step."""

    def __init__(self, pending, strict):
        self._pending = {} if strict else dict(pending)
        self._screen = "start"
        self._window = None
        self._tree_shown = False
        self.held = 0
        self.failed = 0
        self.expected = 0
        self.now_holding = []

    def begin(self, screen, window):
        """The checks that follow are of this screen, whose tree a failure prints."""
        self._screen = screen
        self._window = window
        self._tree_shown = False

    def require(self, held, what, detail=""):
        if held:
            self.held += 1
        else:
            self.failed += 1
            self._report("FAILED", what, detail)
            self._show_tree()
        return held

    def pending(self, key, held, what, detail=""):
        """A check the game does not pass yet, for the reason kept under its key."""
        if key not in self._pending:
            return self.require(held, what, detail)
        if held:
            self.now_holding.append(key)
            self._report("NOW HOLDS", what, f"switch it on: remove '{key}' from PENDING")
        else:
            self.expected += 1
            self._report("expected failure", what, f"{detail}; pending: {self._pending[key]}")
        return held

    def fail_step(self, screen, what, windows):
        self.failed += 1
        self._screen = screen
        self._report("FAILED", what, "")
        for window in windows:
            print(f"--- a window of the program:\n{window.tree()}", flush=True)
        raise Checks.StepFailed(what)

    def lost(self, what):
        """The program or the bus went away during a step."""
        self.failed += 1
        self._report("FAILED", what, "")
        self._show_tree()

    def summary(self):
        print(
            f"a11y checks: {self.held} held, {self.failed} failed, "
            f"{self.expected} pending ones failed as expected",
            flush=True,
        )
        if self.now_holding:
            print(f"pending checks that now hold: {', '.join(self.now_holding)}", flush=True)
        return 1 if self.failed or self.now_holding else 0

    def _report(self, verdict, what, detail):
        line = f"{verdict} [{self._screen}] {what}"
        print(f"{line}: {detail}" if detail else line, flush=True)

    def _show_tree(self):
        if self._window is None or self._tree_shown:
            return
        self._tree_shown = True
        print(f"--- the accessible tree of the {self._screen}:\n{self._window.tree()}", flush=True)
