import QtQuick

Dialog {
    z: 100

    Heading {
        objectName: "alertTitle"
        width: parent.width
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        objectName: "alertMessage"
        width: parent.width
        maximumLineCount: 18
        visible: text !== ""
        bottomPadding: 12
        horizontalAlignment: Text.AlignHCenter
    }
    Button { objectName: "alertPositive"; width: parent.width; actionName: "positive"; mainAction: true }
    Button { objectName: "alertNegative"; width: parent.width; actionName: "negative"; kind: Button.Secondary }
}
