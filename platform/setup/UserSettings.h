#pragma once

namespace vo::standin {

// Gives the current user the values that the offers count on, and that nothing in the library
// creates by itself. Those that are there stay. To be called after Install.
void SeedUserSettings();

}  // namespace vo::standin
