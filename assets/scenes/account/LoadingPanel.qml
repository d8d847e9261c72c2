import QtQuick

Panel {
    id: panel

    // While a login waits for the browser.
    property bool offersCancel: false

    objectName: "loadingPanel"
    color: Qt.alpha(Theme.ground, 0.85)

    Card {
        id: spinner

        anchors.centerIn: parent
        width: 200
        height: 200
        radius: 48

        Icon {
            anchors.centerIn: parent
            size: 120
            sprite: "logo"
            color: "white"

            RotationAnimation on rotation { running: panel.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
        }
    }

    Label {
        anchors.top: spinner.bottom
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: panel.offersCancel
        term: "account/loading/browser"
    }

    Button {
        objectName: "loadingCancel"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        visible: panel.offersCancel
        kind: Button.Secondary
        term: "account/loading/cancel"
        actionName: "cancelLogin"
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
