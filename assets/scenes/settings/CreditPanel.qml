import QtQuick

Panel {
    component Credit: Card {
        property alias term: role.term
        property alias names: names.text

        width: parent.width
        height: names.y + names.height + 28

        Caption { id: role; x: 28; y: 24; width: parent.width - 56; horizontalAlignment: Text.AlignHCenter }
        Heading {
            id: names
            x: 28
            y: role.y + role.height + 8
            width: role.width
            size: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
        }
    }

    objectName: "creditPanel"

    Header {
        id: header
        sprite: "icon_back"
        term: "about/credits"
        actionName: "closeCredits"
        buttonName: "closeCredits"
    }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: header.height

        Item {
            width: parent.width
            height: 200

            Buddy {
                centerX: 148
                centerY: 116
                size: 112
                rotation: -10
                shape: "Square"
                color: Theme.precision
                face: 1
            }
            Buddy { centerX: 288; centerY: 92; size: 148; shape: "Circle"; color: Theme.reflex; face: 2 }
            Buddy {
                centerX: 428
                centerY: 116
                size: 120
                rotation: 10
                shape: "Triangle"
                color: Theme.reasoning
                face: 3
            }
        }
        Credit { term: "about/credits/made"; names: App.text("about/credits/team") }
        Credit { term: "about/credits/typeface"; names: "Quicksand\n© The Quicksand Project Authors" }
        Credit {
            term: "about/credits/software"
            names: "Qt · QtKeychain · Box2D\nSQLite · SQLiteCpp · liblzf\nnlohmann/json · fmt · CLI11\n"
                   + "libsodium · OpenSSL\ncpp-httplib · libcurl"
        }
        Label {
            width: parent.width
            topPadding: 16
            term: "about/credits/thanks"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
