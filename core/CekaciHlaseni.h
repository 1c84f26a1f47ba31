// A long operation of a lower layer (converting an inserted metafile, writing a DXF file)
// asks the user to wait through this service; the editors layer gives it its wait
// window. Without a service the work goes on without a message.
#pragma once

#include <QString>
#include <functional>
#include <memory>

// The message stays on screen while the handle it gives lives; an empty handle when it
// could not be shown.
using tCekaciHlaseni = std::function<std::shared_ptr<void>(const QString& aText)>;
void NastavCekaciHlaseni(tCekaciHlaseni aSluzba);
[[nodiscard]] std::shared_ptr<void> ZobrazCekaciHlaseni(const QString& aText);
