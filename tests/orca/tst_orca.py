#!/usr/bin/python3
"""A blind learner does an exercise with Orca, by the keyboard alone.

Usage: tst_orca.py PROGRAM drill|missing_word|gap_text

The program runs on a private desktop (orca_session.py) and is driven by real X keys. Each
step waits for what Orca says and checks it: the item when an exercise starts and after each
answer, what "where am I" (KP_Enter) tells on the answer box, the messages, and in the drill
a wrong answer's mistakes with the words that say where they are. Answers come
from Orca too where the learner asks for the solution and types what Orca read out; in
exercise 4, after the first two gaps, the learner knows the rest of the text.
Everything Orca says is printed, step by step. Exit status 77 means Orca cannot run on this
machine at all.
"""

import re
import sys
import time

from orca_session import Failure, Session, Skip, STEP_TIMEOUT

PERSONS = {1: "1st person plural", 2: "2nd person plural", 3: "3rd person plural"}
WRONG = "Sorry, it's wrong. Try again. Pay attention to the spelling too."
# What Orca says of a message box when it takes the box for one it has presented already.
BUTTON_ONLY = r"^OK push button\.$"


def q(text):
    return re.escape(text)


def as_shown(phrase):
    """The text Orca read out: it ends a phrase that ends in a letter with a full stop."""
    if len(phrase) > 1 and phrase.endswith(".") and phrase[-2].isalnum():
        return phrase[:-1]
    return phrase


def first_solution(solution):
    # "Nekik/Önöknek": either is right; the learner types the first.
    return as_shown(solution).split("/")[0]


class Walk:
    def __init__(self, session):
        self.s = session

    def key(self, *keys):
        return ("keys " + " ".join(keys), lambda: self.s.keys(*keys))

    def typing(self, text, *then):
        def do():
            self.s.keys("ctrl+a")
            self.s.type(text)
            if then:
                self.s.keys(*then)
        return ("types %r%s" % (text, (" then " + " ".join(then)) if then else ""), do)

    def expect(self, action, pattern, what):
        return self.s.step(action, pattern, what)

    def message(self, action, pattern, what):
        """Does action, which opens a message box, and returns the match of the box's text.
        Orca reads the text as the box opens. A box that opens as another of the same title
        closes, on a loaded machine, may be taken for the one that closed, and Orca then says
        its button only; the learner reads the text with flat review, on the line above."""
        self.expect(action, "(?:%s)|%s" % (pattern, BUTTON_ONLY), what)
        for phrase in self.s.last_heard:
            match = re.search(pattern, phrase)
            if match:
                return match
        return self.expect(self.key("KP_7"), pattern, what + " by flat review")

    def open_from_menu(self, key, caption):
        self.expect(("program starts", lambda: None), q("1a push button"),
                    "the main menu's first row")
        self.expect(self.key(key), q(caption) + " frame", "the exercise window")

    def press_shared(self, key, caption):
        """Presses the button of an access key that another button or a menu shares. Such a
        key takes turns among its owners: it moves the focus to a button, or opens the menu,
        and presses nothing; Space then presses the button that has the focus."""
        for _ in range(4):
            match = self.expect(self.key(key),
                                r"^(?:(.*) push button|(OnTop (?:not )?checked))\.$",
                                "an owner of " + key)
            if match.group(1) == caption:
                return self.key("space")
            if match.group(2) is not None:
                self.expect(self.key("Escape"), r"\.$", "the menu closed")
        raise Failure("%s never reached %s" % (key, caption))

    def ask_solution(self, solution_key, shared=False):
        """The solution of the item on show, as Orca reads it from the Solution message. The
        message is left open."""
        action = self.press_shared(solution_key, "Solution") if shared else self.key(solution_key)
        match = self.message(action, r"^The correct solution is: (.*)$", "the solution")
        return first_solution(match.group(1).strip())

    def tab_to(self, pattern, what, key="shift+Tab", limit=40):
        """Walks the window with Tab (or Shift+Tab) until Orca announces what is wanted."""
        for _ in range(limit):
            self.expect(self.key(key), r"(?:push button|text)\.$", "a control")
            if any(re.search(pattern, p) for p in self.s.last_heard):
                return
        raise Failure("%s never reached %s" % (key, what))

    def wrong_answer(self, text, back_pattern, what):
        self.message(self.typing(text, "Return"), "^" + q(WRONG) + "$", "the wrong-answer message")
        self.expect(self.key("Return"), back_pattern, what)

    def end_program(self, exit_key):
        self.expect(self.key(exit_key), q("Zumpó! --- 11. lecke frame"), "the main menu again")
        # Space presses End as it is let go, so no key is still on its way when the program
        # ends (Qt's AT-SPI bridge would leave it unfreed).
        self.tab_to(r"^End push button\.$", "End", key="Tab")
        self.s.settle()
        self.s.keys("space")
        deadline = time.monotonic() + STEP_TIMEOUT
        while self.s.program_alive():
            if time.monotonic() > deadline:
                raise Failure("the program did not end after End")
            time.sleep(0.1)
        status = self.s.program_process.returncode
        if status != 0:
            raise Failure("the program ended with status %d" % status)
        print("End: the program ended with status 0", flush=True)


class DrillWalk(Walk):
    """Exercise 1 in its four variants: the noun and its person when Start puts the first item
    on show and after each accepted answer, and both again from "where am I"."""

    ITEM = r"^(\S.*), (1st|2nd|3rd) person plural\.?$"

    def item(self, action, person, what):
        match = self.expect(action, self.ITEM, what)
        noun, spoken = match.group(1), match.group(2) + " person plural"
        if person and spoken != PERSONS[person]:
            raise Failure("Orca said %r for %s, not %r" % (spoken, noun, PERSONS[person]))
        return noun, spoken

    def where_am_i(self, noun, person):
        self.expect(self.key("KP_Enter"), "^" + q(noun + ", " + person) + r"\.?$",
                    "where am I: %s, %s" % (noun, person))

    def choose_variant(self, key, caption):
        # "1&c" shares its key with "&Char". An access key of its own presses the button
        # without moving the focus, and Orca has nothing to say: the variant shows at Start.
        if key == "alt+c":
            action = self.press_shared(key, caption)
        else:
            action = self.key(key)
        self.s.settle()
        action[1]()

    def answer(self, person):
        """Answers the item on show with its solution; returns the next item as Orca
        announces it when the answer is accepted."""
        solution = self.ask_solution("alt+o", shared=True)
        # The focus stays on Solution; the learner goes back to the answer box.
        self.expect(self.key("Return"), r"^Solution push button\.$", "Solution again")
        self.tab_to(r"^Answer text\.$", "the answer box")
        return self.item(self.typing(solution, "Return"), person, "the next noun and its person")

    def diagnosed_answer(self):
        """The solution typed with a capital first letter: a wrong answer that one rule
        explains. Orca reads the rule after the wrong-answer text, in the same box."""
        solution = self.ask_solution("alt+o", shared=True)
        self.expect(self.key("Return"), r"^Solution push button\.$", "Solution again")
        self.tab_to(r"^Answer text\.$", "the answer box")
        capital = solution[0].upper() + solution[1:]
        rule = 'Check the capital letters: "%s", not "%s".' % (solution[0], capital[0])
        self.message(self.typing(capital, "Return"), q(as_shown(rule)), "the rule it missed")
        heard = " ".join(self.s.last_heard)
        if WRONG not in heard or heard.find(WRONG) > heard.find(as_shown(rule)):
            raise Failure("Orca did not say the rule after the wrong-answer text: %r" % heard)
        self.expect(self.key("Return"), r"^Answer text\.$", "the answer box after the message")

    def two_mistakes(self):
        """The solution typed with a capital first letter and a space before its last letter:
        two mistakes. Orca reads both rules after the wrong-answer text, then the answer and
        the words that say where its marked letters are, since the marks themselves are not
        heard."""
        solution = self.ask_solution("alt+o", shared=True)
        self.expect(self.key("Return"), r"^Solution push button\.$", "Solution again")
        self.tab_to(r"^Answer text\.$", "the answer box")
        typed = solution[0].upper() + solution[1:-1] + " " + solution[-1]
        rules = ["Write the word without the space inside it.",
                 'Check the capital letters: "%s", not "%s".' % (solution[0], typed[0])]
        where = 'In %s: the "%s" before "%s" and the space after "%s"' % (
            typed, typed[0], typed[1:-2], typed[:-2])
        # A marked space is a no-break space in the box.
        pattern = q(where).replace(r"\ ", "[ \u00a0]")
        self.message(self.typing(typed, "Return"), pattern, "where the two mistakes are")
        heard = re.sub("\u00a0", " ", " ".join(self.s.last_heard))
        places = [heard.find(text) for text in [WRONG] + [as_shown(r) for r in rules] + [where]]
        if -1 in places or places != sorted(places):
            raise Failure("Orca did not say the rules and the place in order: %r" % heard)
        self.expect(self.key("Return"), r"^Answer text\.$", "the answer box after the message")

    def run(self):
        self.open_from_menu("alt+a", "Zumpó! --- 11. lecke: 1.")
        noun, person = self.item(self.key("alt+s"), 1, "the noun and its person")
        self.where_am_i(noun, person)
        self.wrong_answer("x", r"^Answer text\.$", "the answer box after the message")
        self.diagnosed_answer()
        self.two_mistakes()
        for _ in range(2):
            noun, person = self.answer(1)
            self.where_am_i(noun, person)
        # The other variants, chosen in the window itself; in 1a-c each item draws its person.
        for key, caption, person in (("alt+b", "1b", 2), ("alt+c", "1c", 3),
                                     ("alt+1", "1a-c", None)):
            self.choose_variant(key, caption)
            noun, spoken = self.item(self.key("alt+s"), person, "the noun and its person")
            self.where_am_i(noun, spoken)
        for _ in range(3):
            noun, spoken = self.answer(None)
            self.where_am_i(noun, spoken)
        self.end_program("alt+e")


class MissingWordWalk(Walk):
    """Exercise 2, a whole standard pass: the sentence and the hint when Start puts an item on
    show and after each accepted answer, and again from "where am I" for every item; the
    end-of-pass message, read with the summary of the pass from the learner's record (the
    program keeps it in the private world's fresh HOME), after one wrong answer on the way."""

    # "Nekünk nincs gap. Hint: kert..." or, for a pronoun, "gap is van kutyátok?"
    SENTENCE = r"^((?:\S.*)?\bgap\b.*?)(?: Hint: (\S.*))?$"
    PASS_END = ('The exercise has been accomplished. If you want to restart it, click the'
                '"Restart" button.')

    def item(self, action, what):
        """The answer box announced with its item: (word, sentence, hint)."""
        match = self.expect(action, self.SENTENCE, what)
        heard = self.s.last_heard
        # Orca reads the box: its name, then its text, then the sentence.
        box = heard.index("Answer text.")
        word = as_shown(heard[box + 1]).strip() if box + 1 < len(heard) else ""
        sentence, hint = match.group(1), as_shown(match.group(2) or "")
        # The hint shows the word the box starts from, with "..." on some items.
        if hint and hint.removesuffix("...") != word:
            raise Failure("the box holds %r but the hint says %r" % (word, hint))
        return word, sentence, hint

    def where_am_i(self, word, sentence, hint):
        heard = self.item(self.key("KP_Enter"), "where am I: the sentence")
        if heard != (word, sentence, hint):
            raise Failure("where am I told %r, not %r" % (heard, (word, sentence, hint)))

    def wrong_first(self, solution, hint):
        """A wrong answer that the diagnosis names: a suffix item's answer with a capital, a
        pronoun item's with another person's pronoun. Returns the kind's words, as the summary
        says them, and the answer."""
        if hint:
            wrong, kind = solution[0].upper() + solution[1:], "capital letters"
        else:
            wrong = "Nektek" if solution == "Nekünk" else "Nekünk"
            kind = "the pronoun that agrees with the suffix"
        # The rule it missed follows in the same box.
        self.message(self.typing(wrong, "Return"), "^" + q(WRONG), "the wrong-answer message")
        self.expect(self.key("Return"), r"^Answer text\.$", "the answer box after the message")
        return kind, wrong

    def run(self):
        self.open_from_menu("alt+2", "Zumpó! --- 11. lecke: 2.")
        item = self.item(self.key("alt+s"), "the sentence and its hint")
        missed = None
        for number in range(1, 17):
            self.where_am_i(*item)
            solution = self.ask_solution("alt+l")
            self.expect(self.key("Return"), r"^Answer text\.$", "the answer box again")
            if number == 1:
                missed = self.wrong_first(solution, item[2])
            if number < 16:
                item = self.item(self.typing(solution, "Return"), "the next sentence")
            else:
                self.pass_end(self.typing(solution, "Return"), *missed)
        self.expect(self.key("Return"), r"^Restart push button\.$", "Restart")
        self.end_program("alt+e")

    def pass_end(self, action, kind, wrong):
        """The end-of-pass message, and under it the summary: 15 of the 16 sentences right at
        their first showing, and the kind the wrong answer missed, with that answer."""
        summary = "Right at the first showing: 15 of 16 sentences"
        missed = "%s, once, as in \"%s\"" % (kind, wrong)
        self.message(action, q(missed), "the summary of the pass")
        heard = " ".join(self.s.last_heard)
        at = [heard.find(part) for part in (self.PASS_END, summary, "Missed most", missed)]
        if -1 in at or at != sorted(at):
            raise Failure("Orca did not read the end of the pass, then its summary: %r" % heard)
        print("the end of the pass read with its summary: %s; %s" % (summary, missed), flush=True)


class GapTextWalk(Walk):
    """Exercise 4, all twenty gaps: a gap that takes the focus (at opening, by Tab, by a
    click, after a check) says its base word whole and the sentence it stands in; every text
    piece says its own text; the wrong-answer, solution and completion messages, the last with
    the summary of the run."""

    # The answers of the book's text, gap by gap; the first two the learner asks for.
    ANSWERS = ["Budapesttől", "házuk", "A kertjükből", "az erkélyükről", "a Dunára", "kutyájuk",
               "a neve", "kedvence", "autójuk", "Kertész Lacinak", "a nagy fiúnak",
               "egy motorkerékpárja", "azon", "A kislányoknak", "biciklijük", "iskolájuk",
               "a házukhoz", "nappalijuk", "idejükben", "fürdőszobájuk"]

    COMPLETED = ('You have completed the exercise. If you want to restart it, click the '
                 '"Restart" button.')

    def read_control(self, action, what, pattern=r"^(.*) (text|push button)\.$"):
        """Does action and reads the control that takes the focus: (name, role, text,
        sentence); a gap says its name, its text and its sentence, a piece its name and its
        text, a button its caption."""
        self.expect(action, pattern, what)
        heard = self.s.last_heard
        index = next(i for i, p in enumerate(heard) if re.search(pattern, p))
        match = re.search(pattern, heard[index])
        rest = [as_shown(p) for p in heard[index + 1:]]
        return (match.group(1), match.group(2), rest[0] if rest else "",
                rest[1] if len(rest) > 1 else "")

    def read_box(self, action, what):
        name, _, text, sentence = self.read_control(action, what, r"^(.*) (text)\.$")
        return name, text, sentence

    def gap(self, action, number, what, started=True):
        """Does action, which must bring the focus into gap number (1 to 20); checks that
        Orca reads its base word whole and the sentence around it. Returns the base word."""
        name, text, sentence = self.read_box(action, what)
        match = re.match(r"^Gap (\d+): (.*)$", name)
        if not match or int(match.group(1)) != number:
            raise Failure("%s: Orca announced %r, not gap %d" % (what, name, number))
        base = match.group(2)
        # Before the first Start a gap holds the text stored with the window: the base word,
        # with a capital where it opens a sentence.
        if (text != base) if started else (text.lower() != base.lower()):
            raise Failure("gap %d holds %r, Orca read %r" % (number, base, text))
        if not re.search(r"\bgap\b", sentence) or len(sentence.split()) < 2:
            raise Failure("gap %d: no sentence around it, Orca said %r" % (number, sentence))
        return base

    def tour_by_tab(self):
        """Tab once round the window before Start: each gap and each piece as Orca reads it."""
        pieces = 0
        for _ in range(60):
            name, role, text, sentence = self.read_control(self.key("Tab"), "the next control")
            gap = re.match(r"^Gap (\d+): (.*)$", name)
            if gap and int(gap.group(1)) == 1:
                break
            if role != "text":
                continue
            if gap:
                if text.lower() != gap.group(2).lower() or not re.search(r"\bgap\b", sentence):
                    raise Failure("gap %s read as %r, %r" % (gap.group(1), text, sentence))
            # A piece that Tab enters has its text selected, as any line edit.
            elif text and name.strip() == text.removesuffix(" selected").strip():
                pieces += 1
            elif text:
                raise Failure("a piece named %r holds %r" % (name, text))
        if pieces != 24:
            raise Failure("Tab reached %d text pieces that say their own text, not 24" % pieces)
        print("Tab round the window: 20 gaps and 24 pieces, each said its own text", flush=True)

    def solve(self, number):
        """In gap number, with the focus there: asks for the solution. Alt, pressed in the
        gap for the access key, counts as typing there, so the gap is checked as the focus
        comes back to it: the wrong-answer message comes first."""
        solution = self.ask_solution("alt+o", shared=True)
        # A base word that is the noun without its ending ("ház") is told so after the text;
        # flat review then reads that, the line above OK.
        self.message(self.key("Return"),
                     "^" + q(WRONG) + r'(?:\s|$)|^The ending for "[^"]+" is missing after',
                     "the check of the base word")
        self.gap(self.key("Return"), number, "gap %d after the solution" % number)
        return solution

    def clicked_gap(self, name):
        """Clicks a gap. Orca reads what lies under a click, the gap's text, whole; "where
        am I" then tells the gap and its sentence."""
        number, base = re.match(r"^Gap (\d+): (.*)$", name).groups()
        self.expect(self.click_gap(name), "^" + q(base) + r"\.?$", "the text of " + name)
        self.gap(self.key("KP_Enter"), int(number), "where am I in " + name)

    def click_gap(self, name):
        x, y = self.s.screen_centre(name)
        return ("clicks %r" % name, lambda: self.s.click(x, y))

    def run(self):
        self.expect(("program starts", lambda: None), q("1a push button"),
                    "the main menu's first row")
        # The window opens with the focus in gap 1.
        self.gap(self.key("alt+4"), 1, "gap 1 at opening", started=False)
        self.gap(self.key("Tab"), 2, "gap 2 by Tab", started=False)
        self.gap(self.key("shift+Tab"), 1, "gap 1 by Shift+Tab", started=False)
        self.tour_by_tab()
        self.gap(self.key("alt+s"), 1, "gap 1 at Start")
        # Enter on the base word: wrong.
        self.message(self.key("Return"), "^" + q(WRONG) + "$", "the wrong-answer message")
        self.gap(self.key("Return"), 1, "gap 1 after the message")
        for number in range(1, 21):
            if number == 11:
                continue  # solved after the clicks, below
            if number <= 2:
                solution = self.solve(number)
                if solution != self.ANSWERS[number - 1]:
                    raise Failure("the solution of gap %d reads %r" % (number, solution))
            solution = self.ANSWERS[number - 1]
            if number == 20:
                # Under it the summary: gaps 1 and 2 were checked first with their base words.
                summary = "Right at the first showing: 18 of 20 gaps"
                self.message(self.typing(solution, "Return"),
                             "^" + q(self.COMPLETED) + " " + q(summary), "the completion message")
            elif number == 5:
                # Leaving a gap by Tab checks it; the focus stays where Tab went.
                self.gap(self.typing(solution, "Tab"), 6, "gap 6 by Tab after a check")
            elif number == 10:
                # So does leaving it by a click into another gap.
                self.s.settle()
                self.typing(solution)[1]()
                self.clicked_gap("Gap 12: egy motorkerékpár")
                self.clicked_gap("Gap 11: a nagy fiú")
                self.gap(self.typing(self.ANSWERS[10], "Return"), 12, "gap 12 after a check")
            else:
                self.gap(self.typing(solution, "Return"), number + 1,
                         "gap %d after a check" % (number + 1))
        self.expect(self.key("Return"), r"push button\.$", "a button after the message")
        self.end_program("alt+e")


WALKS = {"drill": DrillWalk, "missing_word": MissingWordWalk, "gap_text": GapTextWalk}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in WALKS:
        sys.exit(__doc__)
    program, walk_name = sys.argv[1], sys.argv[2]
    try:
        session = Session(program)
    except Skip as skip:
        print("SKIP: %s" % skip, flush=True)
        return 77
    ok = False
    try:
        session.start()
        WALKS[walk_name](session).run()
        ok = True
    except Failure as failure:
        print("FAIL: %s" % failure, flush=True)
        session.screenshot("failure.png")
    finally:
        session.stop(keep_logs=not ok)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
