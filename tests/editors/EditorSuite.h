// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests shared by both editors are compiled into each editor's test
// program, which names its editor with EDITOR (RaceEditor, TreasuryEditor):
// EDITOR_SUITE(SavedGame) is then RaceEditorSavedGame or TreasuryEditorSavedGame.

#ifndef EDITOR
#error "EDITOR names the editor whose test program this is"
#endif

#define EDITOR_SUITE_PASTED(Editor, Topic) Editor##Topic
#define EDITOR_SUITE_OF(Editor, Topic) EDITOR_SUITE_PASTED(Editor, Topic)
#define EDITOR_SUITE(Topic) EDITOR_SUITE_OF(EDITOR, Topic)

// INSTANTIATE_TEST_SUITE_P pastes the names it is given as written: this
// passes it EDITOR_SUITE(Topic) as the suite's name it stands for.
#define INSTANTIATE_EDITOR_SUITE_P(Prefix, Suite, ...) INSTANTIATE_TEST_SUITE_P(Prefix, Suite, __VA_ARGS__)
