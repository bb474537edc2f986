#pragma once

#include <QProxyStyle>

namespace sorarito {

// The platform's style, but the menu bar's extension button, hidden while the
// menus fit the bar as the game's always do, takes its icon only once the icon
// is drawn or measured. That icon is the one image a menu bar loads as it is
// made, and Qt opens every image-format plugin to load it.
class LazyIconStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace sorarito
