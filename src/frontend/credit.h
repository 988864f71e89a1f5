// Who made this game, as the title's release line and the about screen name them.
#pragma once

inline constexpr char authorCredit[] = "THE VOID MAGPIE TEAM, 2026";
