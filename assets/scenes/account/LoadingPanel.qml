import QtQuick

Panel {
    id: panel

    // While a login waits for the browser, the card says so and offers a way out.
    property bool offersCancel: false

    objectName: "loadingPanel"
    color: Qt.alpha(Theme.ground, 0.85)

    Card {
        anchors.centerIn: parent
        width: panel.offersCancel ? parent.width - 2 * Theme.margin : 200
        height: panel.offersCancel ? 200 + hint.height + cancel.height + 72 : 200
        radius: 48

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            size: 120
            sprite: "logo"
            color: "white"

            RotationAnimation on rotation { running: panel.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
        }

        Label {
            id: hint

            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            visible: panel.offersCancel
            term: "account/loading/browser"
        }

        Button {
            id: cancel

            objectName: "loadingCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: hint.bottom
            anchors.topMargin: 32
            visible: panel.offersCancel
            kind: Button.Secondary
            term: "account/loading/cancel"
            actionName: "cancelLogin"
        }
    }

    IconButton {
        objectName: "loadingBack"
        x: Theme.margin
        y: (Theme.headerHeight - height) / 2
        visible: panel.offersCancel
        sprite: "icon_back"
        term: "account/back"
        actionName: "cancelLogin"
    }
}
