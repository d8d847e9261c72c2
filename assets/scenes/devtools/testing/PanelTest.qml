import QtQuick

Item {
    component Sheet: Rectangle {
        // From 0, in place, to 1, off the canvas.
        property real hidden
        property alias title: title.text
        property alias caption: button.text
        property alias action: button.actionName

        width: parent.width
        height: parent.height
        visible: hidden < 1

        MouseArea { anchors.fill: parent }
        Heading { id: title; anchors.fill: parent; size: Theme.titleSize; horizontalAlignment: Text.AlignHCenter }
        MainButton { id: button; objectName: actionName }
    }

    clip: true

    Sheet {
        objectName: "rightPanel"
        x: hidden * width
        hidden: 1
        color: Theme.wash(Theme.patience)
        title: "Right panel"
        caption: "Close"
        action: "close"
    }
    Sheet {
        objectName: "mainPanel"
        x: -hidden * width
        color: Theme.wash(Theme.precision)
        title: "Main panel"
        caption: "Open"
        action: "open"
    }
    ToolHeader { text: "Panel test" }
}
