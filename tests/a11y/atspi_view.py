"""What a screen reader reads of a program from the accessibility bus: its windows, and each
control's role, name, description, text, states, place and actions, taken as one snapshot."""

import dataclasses
import time

import pyatspi
from gi.repository import GLib

PRESS = "Press"


@dataclasses.dataclass
class Node:
    """One accessible object as the bus gave it at the moment of the snapshot."""

    role: str
    name: str
    description: str
    text: str
    states: frozenset
    extents: tuple  # x, y, width, height on the screen
    actions: list
    depth: int
    accessible: object = dataclasses.field(repr=False)

    def has(self, state):
        return state in self.states

    @property
    def showing(self):
        return self.has(pyatspi.STATE_SHOWING)

    @property
    def focused(self):
        return self.has(pyatspi.STATE_FOCUSED)

    @property
    def enabled(self):
        return self.has(pyatspi.STATE_ENABLED)

    def press(self):
        """Does what a screen reader's user does to activate the control."""
        action = self.accessible.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == PRESS:
                action.doAction(i)
                return
        raise AssertionError(f"{self.role} {self.name!r} has no press action")

    def describe(self):
        shown = (s for s in self.states if s in _SHOWN_STATES)
        states = ",".join(sorted(pyatspi.stateToString(s) for s in shown))
        x, y, width, height = self.extents
        parts = [f"{'  ' * self.depth}{self.role} {self.name!r}"]
        if self.description:
            parts.append(f"description={self.description!r}")
        if self.text:
            parts.append(f"text={self.text!r}")
        parts.append(f"[{states}] {width}x{height}+{x}+{y}")
        if self.actions:
            parts.append(f"actions={self.actions}")
        return " ".join(parts)


# The states worth printing in a tree: what a reader would say of a control.
_SHOWN_STATES = {
    pyatspi.STATE_ACTIVE,
    pyatspi.STATE_CHECKED,
    pyatspi.STATE_ENABLED,
    pyatspi.STATE_FOCUSABLE,
    pyatspi.STATE_FOCUSED,
    pyatspi.STATE_SHOWING,
}


@dataclasses.dataclass
class Window:
    """A top-level window and every node below it, in the bus's order."""

    node: Node
    nodes: list

    @property
    def active(self):
        return self.node.has(pyatspi.STATE_ACTIVE)

    def shown(self):
        """The nodes below the window that are on the screen."""
        return [n for n in self.nodes if n.showing]

    def named(self, name):
        return [n for n in self.shown() if n.name == name]

    def focused(self):
        return [n for n in [self.node, *self.nodes] if n.focused]

    def tree(self):
        return "\n".join(n.describe() for n in [self.node, *self.nodes])


def _text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def _actions_of(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def _snapshot(accessible, depth):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Node(
        role=accessible.getRoleName(),
        name=accessible.name or "",
        description=accessible.description or "",
        text=_text_of(accessible),
        states=frozenset(accessible.getState().getStates()),
        extents=(x, y, width, height),
        actions=_actions_of(accessible),
        depth=depth,
        accessible=accessible,
    )


def _walk(accessible, depth, into):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        into.append(_snapshot(child, depth))
        _walk(child, depth + 1, into)


def find_application(pid, timeout):
    """The program's application on the bus, once it has registered there."""
    return wait_for(lambda: _application_of(pid), timeout)


def _application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows(application):
    """Every top-level window of the application, read anew from the bus."""
    application.clear_cache()
    found = []
    for i in range(application.childCount):
        accessible = application.getChildAtIndex(i)
        if accessible is None:
            continue
        nodes = []
        _walk(accessible, 1, nodes)
        found.append(Window(_snapshot(accessible, 0), nodes))
    return found


class Heard:
    """What a screen reader is told as it happens, in order: the name of each control the focus
    lands on, and each new name of the control that holds it."""

    FOCUSED = "object:state-changed:focused"
    NAME_CHANGED = "object:property-change:accessible-name"

    def __init__(self):
        self.said = []
        pyatspi.Registry.registerEventListener(self._told, self.FOCUSED, self.NAME_CHANGED)

    def _told(self, event):
        try:
            if event.type.startswith(self.FOCUSED):
                if event.detail1:
                    self.said.append(event.source.name)
            elif event.source.getState().contains(pyatspi.STATE_FOCUSED):
                # Qt's bridge hands the control itself with the event, not its new name.
                new = event.any_data if isinstance(event.any_data, str) else event.source.name
                self.said.append(new)
        except Exception:  # noqa: BLE001 - a control gone before its event was read
            pass

    def since(self, mark):
        return self.said[mark:]


def _deliver_events():
    """Hands the bus's waiting events to their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(probe, timeout, interval=0.05):
    """The first true value that probe gives within timeout seconds, or None. The bus may answer
    with an error while a window is torn down; that counts as no value yet."""
    deadline = time.monotonic() + timeout
    while True:
        _deliver_events()
        try:
            value = probe()
        except Exception:  # noqa: BLE001 - a passing D-Bus or object-gone error
            value = None
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)
