#!/bin/sh
# The layers as a rule: each folder of the game may include only its own
# headers, the folders it builds on and data/; the play rules, a pure
# simulation, include no SDL and call no clock, no file functions and no
# chance, except the one throw of a coin that decides which way an enemy
# sent through a portal walks. Prints every breach and fails if there is one.
# Usage: tests/layers.sh SOURCE_DIR
root=$1
found=0

breach()
{
    echo "$1: $2"
    found=1
}

# The folders from the bottom layer up, each with the folders it builds on.
builds_on()
{
    case $1 in
    levels) echo "" ;;
    sound) echo "" ;;
    rules) echo "levels sound" ;;
    draw) echo "" ;;
    text) echo "draw" ;;
    scene) echo "levels rules draw text" ;;
    shell) echo "levels sound rules draw text scene" ;;
    esac
}

# The game's sources of a folder, with the tables under data/ it compiles.
sources_of()
{
    case $1 in
    sound) extra="$root/data/sound" ;;
    draw) extra="$root/data/glyphs" ;;
    text) extra="$root/data/lang" ;;
    *) extra="" ;;
    esac
    for dir in "$root/$1" $extra; do
        for file in "$dir"/*.cpp "$dir"/*.h; do
            [ -f "$file" ] && echo "$file"
        done
    done
}

for folder in levels sound rules draw text scene shell; do
    allowed="$folder data $(builds_on $folder)"
    for file in $(sources_of $folder); do
        name=${file#"$root"/}
        for used in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)/.*|\1|p' "$file" | sort -u); do
            case " $allowed " in
            *" $used "*) ;;
            *) breach "$name" "includes $used/, which $folder/ does not build on" ;;
            esac
        done
        if [ $folder = rules ]; then
            code=$(sed 's|//.*||' "$file")
            echo "$code" | grep -nE '#[[:space:]]*include[[:space:]]*[<"](SDL|ctime|time\.h|chrono|cstdio|stdio\.h|fstream|filesystem|fcntl\.h|unistd\.h|sys/)' |
                while read -r line; do echo "$name:$line"; done | grep . && found=1
            echo "$code" | grep -nE '\b(time|clock|clock_gettime|gettimeofday|srand|random|fopen|freopen|fclose|fread|fwrite|fgets|fputs|fprintf|fscanf|fseek|ftell|open|close|read|write|opendir|getenv|SDL_[A-Za-z]+)[[:space:]]*\(' |
                while read -r line; do echo "$name:$line"; done | grep . && found=1
            chance=$(echo "$code" | grep -nE '\brand[[:space:]]*\(')
            if [ -n "$chance" ]; then
                if [ "$name" != rules/portals.cpp ] || [ "$(echo "$chance" | wc -l)" -ne 1 ] ||
                    ! echo "$chance" | grep -qE 'e\.dir = \(rand\(\) & 1\) \? 1 : -1;'; then
                    echo "$chance" | while read -r line; do echo "$name:$line"; done
                    found=1
                fi
            fi
        fi
    done
done
exit $found
