#pragma once
// The value carrier of the helpers and the tween engine: a 2D vector travels as (x, y), a
// colour as (r, g, b, a) and an angle as (degrees). Every helper that reads or writes values
// "as floats" takes and returns this one type. Readers need at least the elements they read
// (two for a vector, four for a colour, one for an angle); shorter arrays are a programming
// error and are asserted.
#include <vector>

namespace Brisolen {

using FloatArray = std::vector<float>;

}  // namespace Brisolen
