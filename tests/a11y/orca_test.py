"""What Orca says of the program: at Go, at Stop, when a run comes to rest, on F1 and as the
focus moves through every control. Orca's speech goes to its debug log; no sound device is
needed.
    orca_test.py PROGRAM"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from atspi import CONTROL_TITLE, HELP_TITLE, Atspi, Program, activate, key, stop, wait_for

PROGRAM = sys.argv.pop(1)
# The default run's figures, which the build makes from the core (tests/default-run.json).
with open(os.environ["VIMBREL_DEFAULT_RUN"], encoding="utf-8") as fixture:
    DEFAULT_RUN = json.load(fixture)
GRAVITY_ITEM, HEIGHT_ITEM = DEFAULT_RUN["items"]
# Orca as its own launcher starts it, but with its debug log written line by line: Orca writes
# it through a buffer, which holds its last words for as long as it is idle. And the launcher
# gives up at once where any process of the user's is named orca, on any session: another
# test's Orca, or the user's own screen reader. This one has a session of its own, and keeps
# its interpreter's name, so that it stops no other either.
LAUNCH = """
import builtins, runpy, sys
log, opened = sys.argv[1], builtins.open
def line_buffered(name, mode="r", *args, **kwargs):
    if name == log:
        return opened(name, mode, 1, *args[1:], **kwargs)
    return opened(name, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = sys.argv[2:]
launcher = runpy.run_path(sys.argv[0], run_name="orca_launcher")
launcher["main"].__globals__.update(otherOrcas=lambda: [], setProcessName=lambda name: True)
sys.exit(launcher["main"]())
"""
# "SPEECH OUTPUT: 'Go push button.'{'established': False}", its voice after the text; a line
# that Say All reads keeps its line break, the closing quote on the log's next line.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)(?:\n *)?' ?(?:\{[^{}]*\})?$", re.MULTILINE)
# What Orca says of each Tab stop from Go round to Go; its echo of the Tab key left out.
TAB_STOPS = [
    ["Camera position panel.", "Camera position.",
     ["Top.", "Ground.", "Ride it!"][DEFAULT_RUN["camera"]], "selected radio button"],
    [GRAVITY_ITEM, "Gravity editable combo box.", GRAVITY_ITEM, "G's  (Gravities)"],
    [HEIGHT_ITEM, "Height editable combo box.", HEIGHT_ITEM + ".", "Feet."],
    [f"Bounce slider {DEFAULT_RUN['bounce']}.", "Thud to Bouncy."],
    ["Sound check box checked." if DEFAULT_RUN["sound"] else "Sound check box not checked."],
    ["Unit of measure panel.", "Unit of measure.", "English (feet)", "selected radio button"],
    ["Go push button."],
]
# The help page's first topic and its instruction, and its last line, as Say All reads them.
HELP_LINES = ["How to bounce the ball",
              'Press the big "Go" button,  press the F5 key,  or select "Go" on the menu.']
HELP_LAST_LINE = "Move the bounciness slider."
PAGE_FOCUSED = re.compile(r"^Instructions document frame How to bounce the ball\.$")
# What Orca says of the menu's items, from Alt on to the right.
MENU = ["F5=Go", "F6=Top", "F7=Ground", "F8=Ride it", "F1=Help", "Exit"]
AT_REST = "Stopped. Height {} feet, velocity {} feet per second.".format(
    *(r.strip() for r in DEFAULT_RUN["restReadouts"]))
STOPPED = re.compile(r"^Stopped\. Height \S+ feet, velocity \S+ feet per second\.$")


class Orca:
    """Orca on the session's accessibility bus, with no speech server: it logs what it says."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca.log")
        os.makedirs(os.path.join(folder, "prefs"), exist_ok=True)
        self.process = subprocess.Popen(
            [sys.executable, "-c", LAUNCH, self.log, shutil.which("orca"), "--disable", "speech",
             "--disable", "braille", "--user-prefs", os.path.join(folder, "prefs"),
             "--debug-file", self.log], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            # Orca's own words ("push button") in English, whatever the caller's language.
            env=dict(os.environ, LANGUAGE="en", LC_ALL="C.UTF-8", LANG="C.UTF-8"))
        self.read = 0

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in SPOKEN.finditer(text)]

    def said_since_mark(self):
        """What Orca said since the last mark, its echo of keys (a trailing blank) left out."""
        return [s for s in self.spoken()[self.read:] if not s.endswith(" ")]

    def mark(self):
        self.read = len(self.spoken())

    def wait_until_said(self, line, seconds=30):
        pattern = line if hasattr(line, "match") else re.compile(re.escape(line) + "$")
        try:
            return wait_for(lambda: any(pattern.match(s) for s in self.said_since_mark()),
                            seconds, "Orca says %r" % (line,))
        except AssertionError as e:
            ended = self.process.poll()
            raise AssertionError("%s; it said %r;%s its log ends:\n%s" % (
                e, self.said_since_mark(), " Orca ended (%s)," % ended if ended is not None
                else "", self.log_tail())) from None

    def log_tail(self, lines=60):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except FileNotFoundError:
            return "(no log)"

    def close(self):
        stop(self.process)


class OrcaSays(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.program = Program(PROGRAM)
        self.addCleanup(self.program.close)
        activate(CONTROL_TITLE)
        self.orca = Orca(folder.name)
        self.addCleanup(self.orca.close)
        self.orca.wait_until_said("Go push button.", 30)
        self.orca.mark()

    def test_go_stop_and_rest(self):
        key("F5")
        self.orca.wait_until_said("Running.")
        self.assertEqual(self.orca.said_since_mark(), ["Running."])
        self.orca.mark()
        key("F5")
        self.orca.wait_until_said(STOPPED)
        said = self.orca.said_since_mark()
        self.assertEqual(len(said), 1, said)
        self.orca.mark()
        # Run to rest: said once, in the page's words, and nothing of the ticks between.
        key("F5")
        self.orca.wait_until_said(AT_REST, 60)
        self.assertEqual(self.orca.said_since_mark(), ["Running.", AT_REST])

    def test_f1_and_escape(self):
        key("F1")
        self.orca.wait_until_said("Hide help screen push button.")
        self.assertEqual(self.orca.said_since_mark(),
                         ["Vimbrel  Help frame.", "Hide help screen push button."])
        self.orca.mark()
        key("Escape")
        self.orca.wait_until_said("Go push button.")
        self.assertEqual(self.orca.said_since_mark(), [CONTROL_TITLE + " frame.", "Go push button."])

    def test_say_all_reads_the_help_page(self):
        key("F1")
        self.orca.wait_until_said("Hide help screen push button.")
        self.orca.mark()
        # The page is the Tab after the button (the desktop tests press it); here the reader
        # moves the focus, as Qt loses a key on loaded cores when the reader's answer on it
        # takes more than 100 ms. Say All reads what Orca holds for the focus: the key goes
        # once Orca has heard of the page, or it would read the button.
        page = wait_for(lambda: self.program.document(HELP_TITLE), 10, "the help page")
        Atspi.Component.grab_focus(page)
        self.orca.wait_until_said(PAGE_FOCUSED, 60)
        self.orca.mark()
        key("KP_Add")  # Say All, in Orca's desktop layout
        self.orca.wait_until_said(HELP_LAST_LINE, 60)
        said = self.orca.said_since_mark()
        lines = [said.index(line) for line in HELP_LINES]
        self.assertEqual(lines, sorted(lines), said)

    def test_alt_and_the_menu(self):
        # Alt lands on the first item that says something, the arrows pass the blank slots.
        for number, item in enumerate(MENU):
            key("Right" if number else "alt")
            self.orca.wait_until_said(item + ".")
            with self.subTest(item=item):
                self.assertEqual(self.orca.said_since_mark(), [item + "."])
            self.orca.mark()
        key("Escape")
        self.orca.wait_until_said("Go push button.")

    def test_every_control_as_the_focus_moves(self):
        for number, words in enumerate(TAB_STOPS, 1):
            key("Tab")
            self.orca.wait_until_said(words[-1])
            with self.subTest(stop=number):
                self.assertEqual(self.orca.said_since_mark(), words)
            self.orca.mark()


if __name__ == "__main__":
    unittest.main(verbosity=2)
