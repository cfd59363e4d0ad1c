// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene as assistive technology sees it: one child per thing of the
// screen on show (and the corpse while it shows), named and placed.

// Makes every game scene answer with its things; once is enough.
void instalarEscenaAccesible();
