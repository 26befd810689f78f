#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

class QWidget;

// The colour chooser of the status window. Colours go in and come out as the
// stored records hold them (0x00BBGGRR). Tests answer it through a responder.
namespace colour_dialog {

// The colour chosen, starting from `start`; nothing when the chooser was cancelled.
std::optional<quint32> choose(quint32 start, QWidget* parent);

// With a responder set, no chooser is shown: the responder gets the starting
// colour and gives the answer. An empty function shows the real chooser again.
using Responder = std::function<std::optional<quint32>(quint32 start)>;
void setResponder(Responder responder);

}  // namespace colour_dialog
