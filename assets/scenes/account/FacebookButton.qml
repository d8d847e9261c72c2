import QtQuick

Button {
    objectName: "facebook"
    width: parent.width
    kind: Button.Secondary
    term: "account/facebook"
}
