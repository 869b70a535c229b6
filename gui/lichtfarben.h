#pragma once
// The two light colours of the program: input boxes white, result and note
// boxes light yellow. The calculator windows use them as box backgrounds.
#include <QColor>

namespace orvalo {

inline const QColor kHellWeiss{255, 255, 255};
inline const QColor kHellGelb{255, 255, 220};
// Background of the main window (&H00E6FFFF& = RGB(255, 255, 230)).
inline const QColor kHauptHintergrund{255, 255, 230};

}  // namespace orvalo
