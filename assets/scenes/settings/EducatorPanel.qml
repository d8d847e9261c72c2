import QtQuick

Dialog {
    objectName: "educatorPanel"

    Heading {
        width: parent.width
        bottomPadding: 8
        term: "settings/educator/title"
        horizontalAlignment: Text.AlignHCenter
    }
    KeyPoint { sprite: "icon_educator"; color: Theme.awareness; term: "settings/educator/choose" }
    KeyPoint { sprite: "lock"; color: Theme.patience; term: "settings/educator/kept" }
    Item { width: 1; height: 1 }
    Button { objectName: "closeEducator"; mainAction: true; width: parent.width; term: "settings/gotit"; actionName: "closeEducator" }
}
