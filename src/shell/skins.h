#pragma once

#include <QString>

namespace numira::shell {

// The skin entries of the menu, in menu order.
enum class SkinEntry { Grises, Marmol, Plata, Ninguno, Archivo };

// The name stored for an entry ("Grises", "Mármol", "Plata", "Ninguno");
// a file chosen with "Cargar fondo..." is stored by its full path instead.
QString skinNameOf(SkinEntry entry);

// The entry a stored name stands for. Names compare exactly (case
// matters); any other name is a file path.
SkinEntry skinEntryOf(const QString& name);

// The picture file of a skin: the three built-in skins live in "skins"
// under the program folder, a path is used as it is, "Ninguno" has none
// (empty result).
QString skinPicturePath(const QString& name, const QString& programFolder);

// Window opacity for an entry of the transparency list: 0 is opaque, 1 is
// 220 of 255, 2 is 120 of 255. Any other index is opaque.
double opacityForTransparency(int index);

}  // namespace numira::shell
