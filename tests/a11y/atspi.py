"""What a screen reader gets of the program: its windows through AT-SPI, the keys a user
presses, and bounded waits. The program runs under with-a11y-bus.sh, on openbox."""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CONTROL_TITLE = "Vimbrel in variable gravity.  Ride or watch!"
HELP_TITLE = "Vimbrel  Help"


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, seconds, what):
    """Waits up to SECONDS for CONDITION (pumping the bus's events), and returns its value;
    fails saying WHAT did not happen."""
    end = time.monotonic() + seconds
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("not within %g s: %s" % (seconds, what))
        time.sleep(0.02)


def children(obj):
    return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]


def walk(obj):
    yield obj
    for child in children(obj):
        if child is not None:
            yield from walk(child)


def role(obj):
    return obj.get_role_name()


def states(obj):
    return obj.get_state_set()


def relations(obj):
    """[(relation name, [target names])] of OBJ."""
    out = []
    for r in obj.get_relation_set():
        targets = [r.get_target(i).get_name() for i in range(r.get_n_targets())]
        out.append((Atspi.RelationType(r.get_relation_type()).value_nick, targets))
    return out


def labelled_by(obj):
    return [t for kind, targets in relations(obj) if kind == "labelled-by" for t in targets]


class Program:
    """The program, started on the accessibility bus, with its frames."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], cwd=os.path.dirname(path) or ".")
        self.app = wait_for(self._app, 20, "the program on the accessibility bus")
        self.control = wait_for(lambda: self.frame(CONTROL_TITLE), 10, "the control window")

    def _app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def frame(self, title):
        for child in children(self.app):
            if child is not None and child.get_name() == title:
                return child
        return None

    def document(self, title):
        """The document frame in the window of TITLE, if it has one."""
        frame = self.frame(title)
        found = [o for o in walk(frame) if role(o) == "document frame"] if frame else []
        return found[0] if found else None

    def focused(self):
        """The innermost focused object: a combo box and its text field are both focused."""
        found = None
        for obj in walk(self.app):
            if states(obj).contains(Atspi.StateType.FOCUSED):
                found = obj
        return found

    def close(self):
        stop(self.process)


def stop(process):
    """Ends PROCESS, forcibly if it has not gone within 5 s."""
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def window_of(title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                         capture_output=True, text=True, timeout=10)
    ids = out.stdout.split()
    return ids[0] if ids else None


def activate(title):
    """Gives the window the keyboard focus, as a click on its title would."""
    window = wait_for(lambda: window_of(title), 10, "window %r shown" % title)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=10, check=False)


def key(*names):
    subprocess.run(["xdotool", "key", *names], timeout=10, check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], timeout=10, check=True)


class Events:
    """Records the AT-SPI events of the given types, from the program only."""

    def __init__(self, program, *types):
        self.program = program
        self.seen = []
        self.listener = Atspi.EventListener.new(self._record)
        for t in types:
            self.listener.register(t)

    def _record(self, event):
        try:
            if event.source.get_process_id() != self.program.process.pid:
                return
            name = event.source.get_name()
            source_role = role(event.source)
        except GLib.Error:
            return
        read_only = states(event.source).contains(Atspi.StateType.READ_ONLY)
        self.seen.append((event.type, source_role, name, event.detail1, read_only))

    def clear(self):
        pump()
        self.seen = []

    def of(self, event_type, source_role=None):
        return [e for e in self.seen if e[0].startswith(event_type) and
                (source_role is None or e[1] == source_role)]
