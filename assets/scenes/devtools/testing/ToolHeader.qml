import QtQuick

// The top of a test scene, with the way to the list of scenes.
Header {
    actionName: "showScenes"
    buttonName: "showScenes"
}
