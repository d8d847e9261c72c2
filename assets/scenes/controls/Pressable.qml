import QtQuick
import QtQuick.Templates as T

// The base of all that can be pressed. It has no look of its own but the focus ring.
T.AbstractButton {
    id: control

    // What SceneView::On binds, and the number that its handler gets.
    property string actionName
    property int argument
    // Acts on the press rather than the release, for answers that are timed.
    property bool instant: false
    property string term
    property real radius: Theme.radius
    // How much darker the face should be drawn.
    readonly property real shade: down ? 1.1 : hovered ? 1.04 : 1

    function trigger() {
        App.trigger(control, actionName, argument)
    }

    text: App.text(term)
    hoverEnabled: enabled
    focusPolicy: Qt.TabFocus
    onPressed: if (instant) trigger()
    onClicked: if (!instant) trigger()
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (checkable)
            toggle()
        trigger()
    }

    HoverHandler { enabled: control.enabled; cursorShape: Qt.PointingHandCursor }

    Loader {
        anchors.fill: parent
        anchors.margins: -7
        active: control.visualFocus
        sourceComponent: Surface {
            radius: control.radius + 7
            color: "transparent"
            borderColor: Theme.focus
            borderWidth: 4
        }
    }
}
