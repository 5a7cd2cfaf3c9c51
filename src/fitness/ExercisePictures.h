#pragma once

#include <QString>

// The exercise pictures of the resources, found by the names in cPic of the
// catalogue without regard to letter case.
namespace exercisepictures {

// The resource path of the picture named so; empty when there is none.
QString find(const QString& name);

// The picture of an exercise without one of its own.
QString noPicture();

} // namespace exercisepictures
