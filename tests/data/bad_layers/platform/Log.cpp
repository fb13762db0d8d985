// Fixture of the layering test: a climb in the angle-bracket form.
#include <zarlo/objects/ZrlObject.h>
