// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sets up before its first window: how big blocks of memory
// are given back, our fonts and the icon.
void prepararPrograma();
