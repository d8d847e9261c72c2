import QtQuick

// The wide button at the foot of a panel.
Button {
    x: Theme.margin
    y: parent.height - height - Theme.margin
    width: parent.width - 2 * Theme.margin
    height: 96
}
