// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks a text that the windows show translated, with the translation context they look it up
// in: lupdate finds the texts by this name. The model has no Qt and keeps the English text; the
// definition is the very one Qt gives, so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
