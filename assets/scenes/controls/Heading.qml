import QtQuick

Label {
    size: Theme.headingSize
    font.family: Theme.font
    font.weight: Font.Bold
}
