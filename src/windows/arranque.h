// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace interfaz {

// What the program sets up before its first window: how big blocks of memory
// are given back, and our fonts.
void prepararPrograma();

}  // namespace interfaz
