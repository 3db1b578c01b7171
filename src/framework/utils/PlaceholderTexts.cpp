#include "framework/utils/PlaceholderTexts.h"

// The passages are written to fixed shapes: the Latin filler has 542 characters in ten
// sentences, the last without a full stop; the slang paragraph has 1,697 characters, 342 words
// and 33 sentences of letters, blanks, apostrophes and full stops.

const QString& PlaceholderTexts::loremIpsum()
{
    static const QString text = QStringLiteral(
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed do eiusmod tempor incididunt ut "
        "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco "
        "laboris. Duis aute irure dolor in reprehenderit in voluptate velit esse. Excepteur sint "
        "occaecat cupidatat non proident. Sunt in culpa qui officia deserunt mollit anim id est "
        "laborum. Curabitur pretium tincidunt lacus eget. Nulla gravida orci a odio. Nullam varius, "
        "turpis et commodo pharetra, est eros bibendum elit. Integer in mauris eu nibh euismod "
        "gravida");
    return text;
}

const QString& PlaceholderTexts::boganIpsum()
{
    static const QString text = QStringLiteral(
        "Fair dinkum the ute's chockers with tinnies and the esky's full. She'll be right mate so "
        "chuck another snag on the barbie. Reckon we head down the servo for a pie and a cold one. "
        "Strewth that bloke's flat out like a lizard drinking. Don't come the raw prawn with me you "
        "galah. The footy's on this arvo so grab your thongs and your stubby holder. Crikey it's "
        "hotter than a tin roof in the bush today. My cobber reckons his dunny's full of redbacks. "
        "Hooroo to the boss and off to the pub we go. That sheila down the road makes a top pav. No "
        "wuckas if you're running late just give us a bell. He's got kangaroos loose in the top "
        "paddock that one. We had a good yarn over a cuppa and a bikkie. Mate's rates on the rego if "
        "you ask. The mozzies are shocking by the billabong. Chuck us a durry and we'll have a squiz "
        "at the footy. Stone the crows the dog's eaten me brekkie. Too right we'll be there for the "
        "barbie on Saturday. He's a few stubbies short of a slab that larrikin. Grab the swag and "
        "we'll go bush for the weekend. It's your shout so get us a schooner while you're up. The "
        "kids are off at the beach with their cossies and boogie boards. Yeah nah I reckon the ute "
        "needs new tyres. My nan makes the best lamingtons in the street. We got caught in a bit of a "
        "ding dong at the pub. Put the kettle on love and we'll have a natter. That drongo parked his "
        "ute on me nature strip. Ace work on the fence mate it's looking a treat. Hard yakka out in "
        "the sun all arvo gives you a thirst. Bloody oath we're going to the cricket on Boxing Day. "
        "The roo jumped out right in front of the ute near the servo. Good on ya for bringing a plate "
        "to the barbie. Time to hit the frog and toad before the rain comes.");
    return text;
}

const QStringList& PlaceholderTexts::maleFirstNames()
{
    static const QStringList list{
        QStringLiteral("James"),
        QStringLiteral("John"),
        QStringLiteral("Robert"),
        QStringLiteral("Michael"),
        QStringLiteral("William"),
        QStringLiteral("David"),
        QStringLiteral("Richard"),
        QStringLiteral("Joseph"),
        QStringLiteral("Thomas"),
        QStringLiteral("Charles"),
        QStringLiteral("Christopher"),
        QStringLiteral("Daniel"),
        QStringLiteral("Matthew"),
        QStringLiteral("Anthony"),
        QStringLiteral("Mark"),
        QStringLiteral("Donald"),
        QStringLiteral("Steven"),
        QStringLiteral("Paul"),
        QStringLiteral("Andrew"),
        QStringLiteral("Joshua"),
        QStringLiteral("Kenneth"),
        QStringLiteral("Kevin"),
        QStringLiteral("Brian"),
        QStringLiteral("George"),
        QStringLiteral("Timothy"),
        QStringLiteral("Ronald"),
        QStringLiteral("Edward"),
        QStringLiteral("Jason"),
        QStringLiteral("Jeffrey"),
        QStringLiteral("Ryan"),
        QStringLiteral("Jacob"),
        QStringLiteral("Gary"),
        QStringLiteral("Nicholas"),
        QStringLiteral("Eric"),
        QStringLiteral("Jonathan"),
        QStringLiteral("Stephen"),
        QStringLiteral("Larry"),
        QStringLiteral("Justin"),
        QStringLiteral("Scott"),
        QStringLiteral("Brandon"),
        QStringLiteral("Benjamin"),
        QStringLiteral("Samuel"),
        QStringLiteral("Gregory"),
        QStringLiteral("Alexander"),
        QStringLiteral("Frank"),
        QStringLiteral("Patrick"),
        QStringLiteral("Raymond"),
        QStringLiteral("Jack"),
        QStringLiteral("Dennis"),
        QStringLiteral("Jerry"),
        QStringLiteral("Tyler"),
        QStringLiteral("Aaron"),
        QStringLiteral("Jose"),
        QStringLiteral("Adam"),
        QStringLiteral("Nathan"),
        QStringLiteral("Henry"),
        QStringLiteral("Douglas"),
        QStringLiteral("Zachary"),
        QStringLiteral("Peter"),
        QStringLiteral("Kyle"),
        QStringLiteral("Ethan"),
        QStringLiteral("Walter"),
        QStringLiteral("Noah"),
        QStringLiteral("Jeremy"),
        QStringLiteral("Christian"),
        QStringLiteral("Keith"),
        QStringLiteral("Roger"),
        QStringLiteral("Terry"),
        QStringLiteral("Gerald"),
        QStringLiteral("Harold"),
        QStringLiteral("Sean"),
        QStringLiteral("Austin"),
        QStringLiteral("Carl"),
        QStringLiteral("Arthur"),
        QStringLiteral("Lawrence"),
        QStringLiteral("Dylan"),
        QStringLiteral("Jesse"),
        QStringLiteral("Jordan"),
        QStringLiteral("Bryan"),
        QStringLiteral("Billy"),
    };
    return list;
}

const QStringList& PlaceholderTexts::femaleFirstNames()
{
    static const QStringList list{
        QStringLiteral("Mary"),
        QStringLiteral("Patricia"),
        QStringLiteral("Jennifer"),
        QStringLiteral("Linda"),
        QStringLiteral("Elizabeth"),
        QStringLiteral("Barbara"),
        QStringLiteral("Susan"),
        QStringLiteral("Jessica"),
        QStringLiteral("Sarah"),
        QStringLiteral("Karen"),
        QStringLiteral("Lisa"),
        QStringLiteral("Nancy"),
        QStringLiteral("Betty"),
        QStringLiteral("Margaret"),
        QStringLiteral("Sandra"),
        QStringLiteral("Ashley"),
        QStringLiteral("Kimberly"),
        QStringLiteral("Emily"),
        QStringLiteral("Donna"),
        QStringLiteral("Michelle"),
        QStringLiteral("Carol"),
        QStringLiteral("Amanda"),
        QStringLiteral("Dorothy"),
        QStringLiteral("Melissa"),
        QStringLiteral("Deborah"),
        QStringLiteral("Stephanie"),
        QStringLiteral("Rebecca"),
        QStringLiteral("Sharon"),
        QStringLiteral("Laura"),
        QStringLiteral("Cynthia"),
        QStringLiteral("Kathleen"),
        QStringLiteral("Amy"),
        QStringLiteral("Angela"),
        QStringLiteral("Shirley"),
        QStringLiteral("Anna"),
        QStringLiteral("Brenda"),
        QStringLiteral("Pamela"),
        QStringLiteral("Emma"),
        QStringLiteral("Nicole"),
        QStringLiteral("Helen"),
        QStringLiteral("Samantha"),
        QStringLiteral("Katherine"),
        QStringLiteral("Christine"),
        QStringLiteral("Debra"),
        QStringLiteral("Rachel"),
        QStringLiteral("Carolyn"),
        QStringLiteral("Janet"),
        QStringLiteral("Catherine"),
        QStringLiteral("Maria"),
        QStringLiteral("Heather"),
        QStringLiteral("Diane"),
        QStringLiteral("Ruth"),
        QStringLiteral("Julie"),
        QStringLiteral("Olivia"),
        QStringLiteral("Joyce"),
        QStringLiteral("Virginia"),
        QStringLiteral("Victoria"),
        QStringLiteral("Kelly"),
        QStringLiteral("Lauren"),
        QStringLiteral("Christina"),
        QStringLiteral("Joan"),
        QStringLiteral("Evelyn"),
        QStringLiteral("Judith"),
        QStringLiteral("Megan"),
        QStringLiteral("Andrea"),
        QStringLiteral("Cheryl"),
        QStringLiteral("Hannah"),
        QStringLiteral("Jacqueline"),
        QStringLiteral("Martha"),
        QStringLiteral("Gloria"),
        QStringLiteral("Teresa"),
        QStringLiteral("Ann"),
        QStringLiteral("Sara"),
        QStringLiteral("Madison"),
        QStringLiteral("Frances"),
        QStringLiteral("Kathryn"),
        QStringLiteral("Janice"),
        QStringLiteral("Jean"),
        QStringLiteral("Abigail"),
        QStringLiteral("Alice"),
    };
    return list;
}

const QStringList& PlaceholderTexts::surnames()
{
    static const QStringList list{
        QStringLiteral("Smith"),
        QStringLiteral("Johnson"),
        QStringLiteral("Williams"),
        QStringLiteral("Brown"),
        QStringLiteral("Jones"),
        QStringLiteral("Garcia"),
        QStringLiteral("Miller"),
        QStringLiteral("Davis"),
        QStringLiteral("Rodriguez"),
        QStringLiteral("Martinez"),
        QStringLiteral("Hernandez"),
        QStringLiteral("Lopez"),
        QStringLiteral("Gonzalez"),
        QStringLiteral("Wilson"),
        QStringLiteral("Anderson"),
        QStringLiteral("Thomas"),
        QStringLiteral("Taylor"),
        QStringLiteral("Moore"),
        QStringLiteral("Jackson"),
        QStringLiteral("Martin"),
        QStringLiteral("Lee"),
        QStringLiteral("Perez"),
        QStringLiteral("Thompson"),
        QStringLiteral("White"),
        QStringLiteral("Harris"),
        QStringLiteral("Sanchez"),
        QStringLiteral("Clark"),
        QStringLiteral("Ramirez"),
        QStringLiteral("Lewis"),
        QStringLiteral("Robinson"),
        QStringLiteral("Walker"),
        QStringLiteral("Young"),
        QStringLiteral("Allen"),
        QStringLiteral("King"),
        QStringLiteral("Wright"),
        QStringLiteral("Scott"),
        QStringLiteral("Torres"),
        QStringLiteral("Nguyen"),
        QStringLiteral("Hill"),
        QStringLiteral("Flores"),
        QStringLiteral("Green"),
        QStringLiteral("Adams"),
        QStringLiteral("Nelson"),
        QStringLiteral("Baker"),
        QStringLiteral("Hall"),
        QStringLiteral("Rivera"),
        QStringLiteral("Campbell"),
        QStringLiteral("Mitchell"),
        QStringLiteral("Carter"),
        QStringLiteral("Roberts"),
        QStringLiteral("Gomez"),
        QStringLiteral("Phillips"),
        QStringLiteral("Evans"),
        QStringLiteral("Turner"),
        QStringLiteral("Diaz"),
        QStringLiteral("Parker"),
        QStringLiteral("Cruz"),
        QStringLiteral("Edwards"),
        QStringLiteral("Collins"),
        QStringLiteral("Reyes"),
        QStringLiteral("Stewart"),
        QStringLiteral("Morris"),
        QStringLiteral("Morales"),
        QStringLiteral("Murphy"),
        QStringLiteral("Cook"),
        QStringLiteral("Rogers"),
        QStringLiteral("Gutierrez"),
        QStringLiteral("Ortiz"),
        QStringLiteral("Morgan"),
        QStringLiteral("Cooper"),
        QStringLiteral("Peterson"),
        QStringLiteral("Bailey"),
        QStringLiteral("Reed"),
        QStringLiteral("Kelly"),
        QStringLiteral("Howard"),
        QStringLiteral("Ramos"),
        QStringLiteral("Kim"),
        QStringLiteral("Cox"),
        QStringLiteral("Ward"),
        QStringLiteral("Richardson"),
        QStringLiteral("Watson"),
        QStringLiteral("Brooks"),
        QStringLiteral("Chavez"),
        QStringLiteral("Wood"),
        QStringLiteral("James"),
        QStringLiteral("Bennett"),
        QStringLiteral("Gray"),
        QStringLiteral("Mendoza"),
        QStringLiteral("Ruiz"),
        QStringLiteral("Hughes"),
        QStringLiteral("Price"),
        QStringLiteral("Alvarez"),
        QStringLiteral("Castillo"),
        QStringLiteral("Sanders"),
        QStringLiteral("Patel"),
        QStringLiteral("Myers"),
        QStringLiteral("Long"),
        QStringLiteral("Ross"),
        QStringLiteral("Foster"),
        QStringLiteral("Jimenez"),
    };
    return list;
}
