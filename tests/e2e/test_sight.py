"""The end-to-end test's own tracer and placement search, checked before the
game is judged by them."""

import random
import unittest

from sight import FALLING_MIRROR, PERSONS, RISING_MIRROR, find_placement, views


class TracerTest(unittest.TestCase):
    def test_a_line_turns_at_a_mirror_and_ends_at_the_first_person(self):
        seen = views({(3, 2): RISING_MIRROR, (3, 6): "Ｂ"})
        cases = [
            ((0, 2), "Ｂ"),  # right along row 2, then up column 3
            ((0, 6), "Ｂ"),
            ((9, 6), "Ｂ"),
            ((3, 9), "Ｂ"),
            ((3, 0), ""),  # turned left at the mirror, out at (0, 2)
            ((9, 2), ""),  # turned down at the mirror, out at (3, 0)
        ]
        for cell, expected in cases:
            with self.subTest(cell=cell):
                self.assertEqual(seen[cell], expected)

    def test_a_mirror_in_the_first_cell_turns_the_line_at_once(self):
        seen = views({(1, 5): FALLING_MIRROR, (1, 2): "Ａ", (4, 5): "Ｃ"})
        self.assertEqual(seen[(0, 5)], "Ａ")

    def test_a_row_shows_its_outermost_persons(self):
        seen = views({(2, 4): "Ｄ", (6, 4): "Ｅ"})
        self.assertEqual((seen[(0, 4)], seen[(9, 4)]), ("Ｄ", "Ｅ"))

    def test_an_empty_board_shows_nothing(self):
        self.assertEqual(set(views({}).values()), {""})
        self.assertEqual(len(views({})), 32)


class PlacementSearchTest(unittest.TestCase):
    def test_finds_a_placement_with_the_views_of_random_puzzles(self):
        chance = random.Random(73526)
        for mirror_count in (0, 3, 8, 13, 20):
            for _ in range(40):
                cells = chance.sample([(x, y) for x in range(1, 9) for y in range(1, 9)],
                                      mirror_count + 5)
                mirrors = {c: chance.choice(RISING_MIRROR + FALLING_MIRROR)
                           for c in cells[:mirror_count]}
                puzzle = dict(mirrors)
                puzzle.update(zip(cells[mirror_count:], PERSONS))
                with self.subTest(puzzle=puzzle):
                    placement = find_placement(mirrors, views(puzzle))
                    self.assertIsNotNone(placement)
                    self.assertEqual(sorted(placement.values()), list(PERSONS))
                    self.assertFalse(set(placement) & set(mirrors))
                    self.assertEqual(views({**mirrors, **placement}), views(puzzle))


if __name__ == "__main__":
    unittest.main()
