#pragma once

// The user's decimal separator, from the numeric locale of the environment
// (LC_ALL, LC_NUMERIC or LANG); "." when none is set or it cannot be read.
// Read once at start-up.
char32_t readDecimalSeparator();
