import QtQuick

// The base of all that can be pressed: by the pointer, by touch, and with Space, Enter or Return once the keyboard has
// brought the focus to it. It has no look of its own but the focus ring: a face goes beneath its other children, at a
// z of -1.
Item {
    id: control

    // What SceneView::On binds, and the number that its handler gets.
    property string actionName
    property int argument
    // Acts on the press rather than the release, for answers that are timed.
    property bool instant: false
    property string term
    property string text: App.text(term)
    property real radius: Theme.radius
    // A click turns it on or off, before its action runs.
    property bool checkable: false
    property bool checked: false
    property int focusPolicy: Qt.TabFocus
    // The action that Return takes on the screen: it has the focus whenever the screen is on top and the keyboard is on
    // none of its other controls.
    property bool mainAction: false
    // Held by the pointer over it, or by Space.
    readonly property bool down: pointer.containsPress || heldByKey
    readonly property bool hovered: hover.hovered
    // Only the keyboard and the settling of a screen's main action give it the focus.
    readonly property bool visualFocus: activeFocus
    // How much darker the face should be drawn.
    readonly property real shade: down ? 1.1 : hovered ? 1.04 : 1
    property bool heldByKey: false

    signal pressed
    signal clicked

    function trigger() {
        App.trigger(control, actionName, argument)
    }

    function toggle() {
        checked = !checked
    }

    function click() {
        if (checkable)
            toggle()
        clicked()
    }

    activeFocusOnTab: (focusPolicy & Qt.TabFocus) !== 0
    // Above its neighbours while it has the focus, so that none of them covers its ring.
    z: visualFocus ? 1 : 0
    onPressed: if (instant) trigger()
    onClicked: if (!instant) trigger()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space) {
            event.accepted = true
            if (!event.isAutoRepeat && !heldByKey) {
                heldByKey = true
                control.pressed()
            }
            return
        }
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (checkable)
            toggle()
        trigger()
    }
    Keys.onReleased: event => {
        if (event.key !== Qt.Key_Space || event.isAutoRepeat || !heldByKey)
            return
        event.accepted = true
        heldByKey = false
        click()
    }
    onActiveFocusChanged: heldByKey = false
    onVisibleChanged: if (mainAction) App.offerFocus()
    onEnabledChanged: if (mainAction) App.offerFocus()
    onMainActionChanged: App.offerFocus()
    Component.onCompleted: if (mainAction) App.offerFocus()

    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: click()

    MouseArea {
        id: pointer

        anchors.fill: parent
        onPressed: control.pressed()
        onClicked: control.click()
    }

    HoverHandler { id: hover; enabled: control.enabled; cursorShape: Qt.PointingHandCursor }

    FocusRing { shown: control.visualFocus; radius: control.radius }
}
