// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sets up before its first window: our fonts and the icon.
void prepararPrograma();
