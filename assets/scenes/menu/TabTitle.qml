import QtQuick

Heading {
    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: Theme.headerHeight
    size: Theme.titleSize
}
