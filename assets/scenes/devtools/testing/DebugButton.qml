import QtQuick

// A plain button that is named after its action.
Button {
    objectName: actionName
    width: parent.width
    height: 76
    kind: Button.Secondary
    size: Theme.bodySize
}
