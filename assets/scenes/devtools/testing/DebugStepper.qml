import QtQuick

// A number with two buttons. Its action gets -1 or 1, again and again while a button is held.
Card {
    id: stepper

    property alias title: title.text
    property alias text: value.text
    property string stepAction

    component Step: IconButton {
        id: step

        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56

        Timer {
            // Held down, it acts again and again: first after a pause, then quicker, as a held key repeats.
            interval: 300
            repeat: true
            running: step.down
            onRunningChanged: interval = 300
            onTriggered: {
                interval = 100
                step.trigger()
            }
        }
    }

    width: parent.width
    height: Theme.controlHeight

    Label { id: title; x: 28; width: less.x - x - 16; height: parent.height }
    Step { id: less; objectName: "less"; x: value.x - width; sprite: "icon_minus"; actionName: stepper.stepAction; argument: -1 }
    Heading { id: value; x: more.x - width; width: 88; height: parent.height; horizontalAlignment: Text.AlignHCenter }
    Step { id: more; objectName: "more"; x: parent.width - width - 20; sprite: "icon_plus"; actionName: stepper.stepAction; argument: 1 }
}
