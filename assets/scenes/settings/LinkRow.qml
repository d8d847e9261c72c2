import QtQuick

// A row that leads to another screen or, if `external`, out of the app. It is named after its action.
CardButton {
    id: control

    property string sprite
    property bool external

    objectName: actionName
    width: parent.width
    height: Theme.controlHeight

    Icon { x: 26; anchors.verticalCenter: parent.verticalCenter; size: 36; sprite: control.sprite }
    Label { x: 82; width: parent.width - x - 72; height: parent.height; text: control.text }
    Icon {
        x: parent.width - 56
        anchors.verticalCenter: parent.verticalCenter
        size: 30
        sprite: control.external ? "icon_link" : "icon_next"
        color: Theme.faint
    }
}
