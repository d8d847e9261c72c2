import QtQuick
import QtQuick.Templates as T

T.ScrollBar {
    id: control

    implicitWidth: 24
    padding: 8
    minimumSize: 0.06
    hoverEnabled: true
    visible: size < 1

    contentItem: Surface {
        radius: width / 2
        color: control.hovered || control.pressed ? Theme.softText : Theme.faint
        opacity: 0.6
    }
}
