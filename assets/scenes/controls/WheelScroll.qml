import QtQuick

// Scrolls `view` by a fixed distance per notch of the wheel; a Flickable by itself crawls.
WheelHandler {
    required property Flickable view

    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const top = view.originY - view.topMargin
        const bottom = Math.max(top, view.originY + view.contentHeight + view.bottomMargin - view.height)
        view.cancelFlick()
        view.contentY = Math.max(top, Math.min(bottom, view.contentY - (event.pixelDelta.y || event.angleDelta.y)))
    }
}
