#!/usr/bin/python3
"""The running program as a screen reader meets it on the accessibility bus.

    access_check.py reading TITLE   the menu, Spread > Run by its item's action,
                                    TITLE chosen in the picker's list through
                                    Selection, OK and the shuffle's OK by their
                                    actions, the bar to its end, the caption;
                                    then the cards by name and description, one
                                    pressed by its action, the card reading
                                    dialog's texts and focus, and OK
    access_check.py setup           every control of the setup dialog, and a
                                    check box toggled by its action, heard as
                                    an event
    access_check.py present         the program on the bus with a window

Run with Debian's /usr/bin/python3 (pyatspi). Prints what it reads; fails
with a message and exit code 1.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Quorvale Zarkane"
events = []


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the bus's events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, found, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = found()
        except (GLib.Error, LookupError, RuntimeError):
            result = None
        if result:
            return result
        pump(0.1)
    fail(f"no {what} within {seconds} s")


def has_state(accessible, state):
    return accessible.getState().contains(state)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendants(accessible):
    """Every object below, depth first, a list's lines left out."""
    for child in children(accessible):
        yield child
        if child.getRole() != pyatspi.ROLE_LIST:
            yield from descendants(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a is not None and a.name == APPLICATION), None)


def top_level(app, role, name=None):
    return next((w for w in children(app) if w is not None and w.getRole() == role and (name is None or w.name == name)),
                None)


def child_of(parent, role, name=None):
    return next((c for c in descendants(parent) if c.getRole() == role and (name is None or c.name == name)), None)


def act(accessible, action_name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        fail(f"{accessible.getRoleName()} \"{accessible.name}\" offers {names}, not {action_name}")
    if not action.doAction(names.index(action_name)):
        fail(f"{accessible.getRoleName()} \"{accessible.name}\" refused {action_name}")


def heard(event):
    events.append((event.type, event.source, event.detail1, event.any_data))


def listen(*types):
    for event_type in types:
        pyatspi.Registry.registerEventListener(heard, event_type)


def reading(title):
    app = wait_for("application named \"Quorvale Zarkane\" on the bus", application)
    listen("object:property-change:accessible-name", "object:property-change:accessible-value",
           "object:value-changed", "window:create", "object:state-changed:focused")
    frame = wait_for("main window", lambda: top_level(app, pyatspi.ROLE_FRAME))
    print(f"frame \"{frame.name}\"")
    bar = child_of(frame, pyatspi.ROLE_MENU_BAR) or fail("the main window has no menu bar")
    items = {}
    for menu in children(bar):
        entries = children(menu)
        print(f"menu \"{menu.name}\": " + ", ".join(
            f"{e.name}" + ("" if has_state(e, pyatspi.STATE_SENSITIVE) else " (greyed)")
            for e in entries if e.getRole() == pyatspi.ROLE_MENU_ITEM))
        for e in entries:
            items[(menu.name, e.name)] = e
    for menu_name, item in (("File", "Exit"), ("Spread", "Run"), ("Spread", "HTMLise"), ("Help", "About..")):
        if (menu_name, item) not in items:
            fail(f"no menu item {menu_name} > {item}")
    if has_state(items[("Spread", "HTMLise")], pyatspi.STATE_SENSITIVE):
        fail("Spread > HTMLise is not greyed before a reading")

    act(items[("Spread", "Run")], "click")
    picker = wait_for("spread picker", lambda: top_level(app, pyatspi.ROLE_DIALOG, "Choose a Spread"))
    spreads = child_of(picker, pyatspi.ROLE_LIST) or fail("the picker has no list")
    lines = [line.name for line in children(spreads)]
    print(f"picker \"{picker.name}\": {[line[:60] for line in lines]}")
    # Titles come from files anyone may share: what the bus carries is cut.
    longest = max(len(line.encode()) for line in lines)
    if longest > 4096:
        fail(f"a list line of {longest} bytes reached the bus")
    if title not in lines:
        fail(f"the picker does not list \"{title}\"")
    line = lines.index(title)
    selection = spreads.querySelection()
    if not selection.selectChild(line):
        fail(f"the picker's list refused to select \"{title}\"")
    wait_for(f"\"{title}\" selected", lambda: selection.isChildSelected(line))
    act(child_of(picker, pyatspi.ROLE_PUSH_BUTTON, "OK") or fail("the picker has no OK"), "click")

    shuffle = wait_for("shuffle dialog", lambda: top_level(app, pyatspi.ROLE_DIALOG, "Spreading the Deck"))
    print(f"shuffle \"{shuffle.name}\"")
    act(child_of(shuffle, pyatspi.ROLE_PUSH_BUTTON, "OK") or fail("the shuffle has no OK"), "click")
    progress = wait_for("progress bar", lambda: child_of(shuffle, pyatspi.ROLE_PROGRESS_BAR), 20)
    value = progress.queryValue()
    maximum = value.maximumValue
    seen = []

    def at_end():
        # The dialog closes right after the last card; the bar's object
        # answers with its last value a little longer.
        try:
            seen.append(value.currentValue)
        except (GLib.Error, RuntimeError):
            pass
        return maximum > 0 and max(seen, default=0) >= maximum
    wait_for(f"progress bar at its end ({maximum})", at_end, 40)
    print(f"progress bar \"{progress.name}\": {min(seen)} .. {max(seen)} of {maximum}")
    caption = f"Quorvale Zarkane V2.03 - {title}"
    wait_for(f"main window named \"{caption}\"", lambda: frame.name == caption, 20)
    print(f"frame \"{frame.name}\"")
    read_a_card(app, frame)
    print("access reading: passed")


def focus_told(accessible):
    return any(e[0].startswith("object:state-changed:focused") and e[1] == accessible and e[2] == 1 for e in events)


def read_a_card(app, frame):
    """The laid-out cards, one pressed as a reader does, its reading dialog read."""
    cards = wait_for("the reading's cards", lambda: [
        c for c in children(frame) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON])
    meanings = []
    for number, card in enumerate(cards, 1):
        print(f"  card \"{card.name}\": {card.description}")
        lead = f"Position {number} of {len(cards)}: "
        if not card.name or not card.description.startswith(lead):
            fail(f"card {number} is named \"{card.name}\" and described \"{card.description}\"")
        meanings.append(card.description[len(lead):])
    pressed = 1
    card = cards[pressed]
    del events[:]
    act(card, "click")
    dialog = wait_for("card reading dialog", lambda: top_level(app, pyatspi.ROLE_DIALOG, "Card Reading"))
    wait_for("the card reading dialog active", lambda: has_state(dialog, pyatspi.STATE_ACTIVE))
    ok = child_of(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK") or fail("the card reading dialog has no OK")
    wait_for("the focus on the dialog's OK, told", lambda: has_state(ok, pyatspi.STATE_FOCUSED) and focus_told(ok))
    if has_state(frame, pyatspi.STATE_ACTIVE):
        fail("the main window is still active under the card reading dialog")
    # As a reader reads the dialog: its labels in order, each named by its text.
    labels = [c for c in descendants(dialog) if c.getRole() == pyatspi.ROLE_LABEL]
    texts = [label.queryText().getText(0, -1) for label in labels]
    for label, text in zip(labels, texts):
        print(f"  label \"{text[:80]}\"")
        if label.name != text:
            fail(f"a label of the card reading dialog is named \"{label.name}\" but reads \"{text}\"")
    # The card's name is said in its button with how it lies, in the dialog
    # as the catalogue has it.
    name = card.name.split(", ")[0]
    if len(texts) != 2 or texts[0] != meanings[pressed] or not texts[1].startswith((name + "\n\n", name + ".\n\n")):
        fail(f"the card reading dialog of \"{card.name}\" reads {texts}")
    act(ok, "click")
    wait_for("the card reading dialog gone", lambda: top_level(app, pyatspi.ROLE_DIALOG, "Card Reading") is None)
    wait_for("the main window active again", lambda: has_state(frame, pyatspi.STATE_ACTIVE))
    wait_for(f"the focus back on card {pressed + 1}", lambda: has_state(card, pyatspi.STATE_FOCUSED))
    print(f"card \"{card.name}\" pressed: its reading dialog read, focused, and closed")


def setup():
    app = wait_for("application named \"Quorvale Zarkane\" on the bus", application)
    listen("object:state-changed:checked")
    dialog = wait_for("setup dialog", lambda: top_level(app, pyatspi.ROLE_DIALOG))
    print(f"dialog \"{dialog.name}\"")
    expected = [
        ("push button", "OK"), ("push button", "Cancel"), ("entry", None),
        ("check box", "Show Edit Help"), ("check box", "Show Start Banner"),
        ("push button", "Change Default Start-Up Spread"), ("push button", "Change Image Directory"),
        (None, None), ("push button", "Change Background Colour"), ("entry", None),
    ]
    controls = children(dialog)
    for control in controls:
        text = ""
        if control.getRole() == pyatspi.ROLE_ENTRY:
            t = control.queryText()
            text = f" text \"{t.getText(0, -1)}\""
        print(f"  {control.getRoleName()} \"{control.name}\"{text}")
    found = [(c.getRoleName(), c.name) for c in controls]
    if len(found) != len(expected) or any(
            (role and role != f[0]) or (name and name != f[1]) for (role, name), f in zip(expected, found)):
        fail(f"the setup dialog's controls are {found}")
    first_entry = next(c for c in controls if c.getRole() == pyatspi.ROLE_ENTRY)
    field = first_entry.queryText()
    if field.getText(0, -1) != "images\\":
        fail("the image directory's field does not read \"images\\\"")
    # A reader moves the caret and selects, as the keys would.
    if not field.setCaretOffset(3) or field.caretOffset != 3:
        fail("the field's caret did not move to 3")
    if not field.setSelection(0, 0, 6) or field.getSelection(0) != (0, 6):
        fail(f"the field's selection is {field.getSelection(0)}, not (0, 6)")
    print(f"  entry: caret set to 3, \"{field.getText(0, 6)}\" selected")

    box = next(c for c in controls if c.name == "Show Edit Help")
    was = has_state(box, pyatspi.STATE_CHECKED)
    act(box, "toggle")
    wait_for("checked state change event", lambda: any(
        e[0].startswith("object:state-changed:checked") and e[1] == box and e[2] == (0 if was else 1)
        for e in events))
    if has_state(box, pyatspi.STATE_CHECKED) == was:
        fail("the check box's state did not change")
    print(f"check box \"{box.name}\": {'checked' if was else 'unchecked'} -> {'unchecked' if was else 'checked'}")
    act(child_of(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"), "click")
    print("access setup: passed")


def present():
    app = wait_for("application named \"Quorvale Zarkane\" on the bus", application, 20)
    window = wait_for("a window of the program", lambda: next((w for w in children(app) if w is not None), None))
    print(f"{window.getRoleName()} \"{window.name}\"")
    print("access present: passed")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "reading":
        reading(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] == "setup":
        setup()
    elif len(sys.argv) == 2 and sys.argv[1] == "present":
        present()
    else:
        fail(__doc__)
