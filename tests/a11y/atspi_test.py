"""The program as a screen reader gets it through AT-SPI: names, roles, descriptions and the
Tab order of the controls, and the events a run raises.
    atspi_test.py PROGRAM"""

import re
import sys
import unittest

from atspi import (CONTROL_TITLE, HELP_TITLE, Atspi, Events, Program, activate, children, key,
                   labelled_by, relations, role, states, type_text, wait_for, walk)

PROGRAM = sys.argv.pop(1)

# Each Tab stop from Go round to Go: its role and name. A combo box's stop is its text field.
TAB_ORDER = [
    ("push button", "Go"),
    ("radio button", "Ground"),
    ("text", "Gravity"),
    ("text", "Height"),
    ("slider", "Bounce"),
    ("check box", "Sound"),
    ("radio button", "English (feet)"),
    ("push button", "Go"),
]

# The controls whose unit or ends only a label beside them shows: (role, name, description).
DESCRIBED = [
    ("combo box", "Gravity", "G's  (Gravities)"),
    ("combo box", "Height", "Feet"),
    ("slider", "Bounce", "Thud to Bouncy"),
    ("text", "Height", "feet"),  # the readout
    ("text", "Velocity", "feet per second"),
]

# The help page's first topic and its instruction.
HELP_TOP = ["How to bounce the ball",
            'Press the big "Go" button,  press the F5 key,  or select "Go" on the menu.']

# The menu bar's items as the reader has them, left to right.
MENU = ["F5=Go", "F6=Top", "F7=Ground", "F8=Ride it", "F1=Help", "Exit"]

STOPPED = re.compile(r"^Stopped\. Height (\S+) feet, velocity (\S+) feet per second\.$")


def showing(obj):
    return states(obj).contains(Atspi.StateType.SHOWING)


def focusable(obj):
    return states(obj).contains(Atspi.StateType.FOCUSABLE)


class Tree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.program = Program(PROGRAM)

    @classmethod
    def tearDownClass(cls):
        cls.program.close()

    def test_every_focusable_object_has_a_name(self):
        for obj in walk(self.program.app):
            if focusable(obj) and showing(obj):
                with self.subTest(role=role(obj)):
                    self.assertTrue(obj.get_name() or labelled_by(obj),
                                    "%s without a name or label" % role(obj))

    def test_the_menu_bar_holds_only_its_named_items(self):
        # The menu's blank slots space the items apart; a reader can do nothing with them.
        bars = [o for o in walk(self.program.control) if role(o) == "menu bar"]
        self.assertEqual(len(bars), 1)
        self.assertEqual([(role(o), o.get_name()) for o in children(bars[0])],
                         [("menu item", name) for name in MENU])
        for item in children(bars[0]):
            with self.subTest(item=item.get_name()):
                self.assertIn("Press", [item.get_action_name(i)
                                        for i in range(item.get_n_actions())])

    def test_no_duplicate_relations(self):
        for obj in walk(self.program.control):
            with self.subTest(role=role(obj), name=obj.get_name()):
                rels = relations(obj)
                self.assertEqual(len(rels), len(set((k, tuple(t)) for k, t in rels)))

    def test_units_and_ends_are_descriptions(self):
        objects = list(walk(self.program.control))
        for wanted_role, name, description in DESCRIBED:
            with self.subTest(role=wanted_role, name=name):
                found = [o for o in objects if role(o) == wanted_role and
                         (name is None or o.get_name() == name) and
                         o.get_description() == description]
                self.assertEqual(len(found), 1)

    def test_windows_are_frames_named_by_their_titles(self):
        frames = {o.get_name(): o for o in [self.program.app.get_child_at_index(i)
                  for i in range(self.program.app.get_child_count())]}
        for title in (CONTROL_TITLE, "Graphics", HELP_TITLE):
            with self.subTest(title=title):
                self.assertIn(title, frames)
                self.assertEqual(role(frames[title]), "frame")
        self.assertEqual(frames["Graphics"].get_description(), "Camera: Ground")

    def test_the_help_page_has_its_three_headings(self):
        help_frame = self.program.frame(HELP_TITLE)
        headings = [o.get_name() for o in walk(help_frame) if role(o) == "heading"]
        self.assertEqual(headings, ["How to bounce the ball", "How to change the view",
                                    "How to change gravity,  height, and bounciness"])

    def test_the_help_page_is_one_text_read_from_its_top(self):
        help_frame = self.program.frame(HELP_TITLE)
        pages = [o for o in walk(help_frame) if role(o) == "document frame"]
        self.assertEqual([p.get_name() for p in pages], ["Instructions"])
        page = pages[0]
        self.assertIn("Text", page.get_interfaces())
        lines = page.get_text(0, page.get_character_count()).split("\n")
        self.assertEqual(len(lines), 17, lines)
        self.assertEqual(lines[:2], HELP_TOP)
        self.assertEqual(lines[-1], "Move the bounciness slider.")
        self.assertEqual(page.get_caret_offset(), 0)


class Keyboard(unittest.TestCase):
    def setUp(self):
        self.program = Program(PROGRAM)
        self.addCleanup(self.program.close)
        activate(CONTROL_TITLE)

    def focused_is(self, wanted):
        obj = self.program.focused()
        return obj is not None and (role(obj), obj.get_name()) == wanted

    def test_tab_order_and_names(self):
        wait_for(lambda: self.focused_is(TAB_ORDER[0]), 10, "Go focused at start-up")
        for stop, wanted in enumerate(TAB_ORDER[1:], 1):
            key("Tab")
            wait_for(lambda: self.focused_is(wanted), 5,
                     "stop %d is %s, not %s" % (stop, wanted, self.describe_focus()))

    def describe_focus(self):
        obj = self.program.focused()
        return obj and (role(obj), obj.get_name())

    def test_alt_lands_on_the_first_named_item_and_the_arrows_pass_the_blanks(self):
        wait_for(lambda: self.focused_is(TAB_ORDER[0]), 10, "Go focused at start-up")
        key("alt")
        for number, name in enumerate(MENU):
            if number:
                key("Right")
            wait_for(lambda: self.focused_is(("menu item", name)), 5,
                     "%s focused, not %s" % (name, self.describe_focus()))
        key("Escape")
        wait_for(lambda: self.focused_is(TAB_ORDER[0]), 5, "Go focused again")

    def test_escape_hides_the_help_window(self):
        key("F1")
        wait_for(lambda: self.focused_is(("push button", "Hide help screen")), 10,
                 "the help window's button focused")
        key("Escape")
        wait_for(lambda: not showing(self.program.frame(HELP_TITLE)), 5, "the help hidden")
        wait_for(lambda: self.focused_is(("push button", "Go")), 5, "Go focused again")


class Run(unittest.TestCase):
    def setUp(self):
        self.program = Program(PROGRAM)
        self.addCleanup(self.program.close)
        activate(CONTROL_TITLE)
        self.events = Events(self.program, "object:state-changed:showing",
                             "object:text-changed", "object:property-change:accessible-name")

    def announcements(self):
        return [e[2] for e in self.events.of("object:state-changed:showing", "notification")]

    def readout(self, name):
        for obj in walk(self.program.control):
            if role(obj) == "text" and obj.get_name() == name and \
                    states(obj).contains(Atspi.StateType.READ_ONLY):
                return Atspi.Text.get_text(obj, 0, -1).strip()
        return None

    def test_a_run_is_announced_once_as_it_starts_and_ends(self):
        # A 1-foot drop, typed in the height box, restarts the run; it comes to rest soon.
        key("Tab", "Tab", "Tab")
        wait_for(lambda: self.program.focused() and self.program.focused().get_name() ==
                 "Height", 5, "the height box focused")
        key("ctrl+a")
        self.events.clear()
        type_text("1")
        wait_for(lambda: len(self.announcements()) >= 2, 20, "the run announced twice")
        said = self.announcements()
        self.assertEqual(said[0], "Running.")
        match = STOPPED.match(said[1])
        self.assertTrue(match, said[1])
        self.assertEqual(match.groups(), (self.readout("Height"), self.readout("Velocity")))
        self.assertEqual(match.group(1), "0.000")
        self.assertEqual(len(said), 2, said)
        # The readouts changed at every tick, and said nothing of it; the boxes' texts that
        # the run start rewrites may.
        self.assertEqual([e for e in self.events.of("object:text-changed") if e[4]], [])

    def test_go_and_stop_are_announced_with_the_readouts(self):
        self.events.clear()
        key("F5")
        wait_for(lambda: self.announcements() == ["Running."], 10, "Running. said once")
        key("F5")
        wait_for(lambda: len(self.announcements()) == 2, 10, "the stop announced")
        match = STOPPED.match(self.announcements()[1])
        self.assertTrue(match, self.announcements()[1])
        self.assertEqual(match.groups(), (self.readout("Height"), self.readout("Velocity")))


if __name__ == "__main__":
    unittest.main(verbosity=2)
